#pragma once
// The native dialogs and links of a phone, as the desktop offers them: links open in the
// desktop's handler, the mail window is a mailto: link, the store pages are links of a
// settable form, the web view is drawn by whoever registers as its host, and the status
// bar and immersive mode have nothing to do.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class App;

// Opens a link and answers whether it opened.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool open(const std::string& url) = 0;
};

// SDL_OpenURL: the desktop's handler for web and mail links. Any other scheme names an
// app of the phone (a store, a social network) that the desktop lacks: it answers false.
class SdlLinkOpener : public LinkOpener {
 public:
  bool open(const std::string& url) override;
  static bool desktopOpens(std::string_view url);
};

// Keeps the links instead of opening them and answers as told (tests).
class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> opened;
  std::function<bool(const std::string&)> answer = [](const std::string&) { return true; };
  bool open(const std::string& url) override {
    opened.push_back(url);
    return answer(url);
  }
};

// Shows a page of the resource tree in a frame of content units until hidden.
class WebViewHost {
 public:
  virtual ~WebViewHost() = default;
  virtual void show(const std::filesystem::path& page, const Rect& frame) = 0;
  virtual void hide() = 0;
};

// Percent-encoding of a URL query value (RFC 3986 unreserved characters kept).
std::string urlEncode(std::string_view text);
// "mailto:" + recipient + "?subject=...&body=...", values encoded.
std::string mailLink(std::string_view recipient, std::string_view subject, std::string_view body);

class NativeDialogs {
 public:
  explicit NativeDialogs(App& app);
  NativeDialogs();

  void setLinkOpener(std::unique_ptr<LinkOpener> opener) { opener_ = std::move(opener); }
  LinkOpener* linkOpener() const { return opener_.get(); }
  void setWebViewHost(WebViewHost* host) { webView_ = host; }
  // The store's link for an app's page, completed by its store id (a setting).
  void setStorePageLink(std::string prefix) { storePageLink_ = std::move(prefix); }
  const std::string& storePageLink() const { return storePageLink_; }

  bool openUrl(const std::string& url);
  // The e-mail window; true when a mail program took it.
  bool showMailWindow(std::string_view recipient, std::string_view subject, std::string_view body);
  // The store's rate-this-app pop-up: on the desktop, the app's store page.
  bool showRatePopup(std::string_view storeId);
  bool showStoreWindow(std::string_view storeId);
  // A page of the resource tree in a web view; false (with a console line) when the page
  // is missing or no host draws web views.
  bool showWebView(std::string_view resourcePage, const Rect& frame);
  void hideWebView();
  bool webViewShown() const { return webViewShown_; }

  // The phone's system bars: nothing to hide on the desktop.
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  bool statusBarHidden() const { return statusBarHidden_; }
  void applyImmersiveMode() {}

 private:
  std::unique_ptr<LinkOpener> opener_;
  WebViewHost* webView_ = nullptr;
  std::string storePageLink_ = "market://details?id=";
  bool webViewShown_ = false;
  bool statusBarHidden_ = false;
};

}  // namespace engine
