/*
 * Opens links, mail windows and store pages through one link opener, and passes local pages to a
 * web view if one is set. Mail and store requests are turned into URLs with their text
 * percent-encoded, then go through openUrl(), which logs failures. The bool results tell whether
 * the request was handed on.
 */
#include "engine/platform/native_dialogs.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace engine {

bool SdlLinkOpener::desktopOpens(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += char(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool SdlLinkOpener::open(const std::string& url) { return desktopOpens(url) && SDL_OpenURL(url.c_str()) == 0; }

// Works byte by byte, so a UTF-8 character becomes several escapes: "é" is C3 A9 and gives
// "%C3%A9". A space becomes "%20", not "+".
std::string urlEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string mailLink(std::string_view recipient, std::string_view subject, std::string_view body) {
  // The recipient keeps its '@'; everything that could start a new field is encoded.
  std::string to;
  // "a@b?c" becomes "a@b%3Fc", so the '?' cannot begin the query early.
  for (char c : recipient) to += c == '@' ? std::string("@") : urlEncode(std::string_view(&c, 1));
  return "mailto:" + to + "?subject=" + urlEncode(subject) + "&body=" + urlEncode(body);
}

NativeDialogs::NativeDialogs() : opener_(std::make_unique<SdlLinkOpener>()) {}
NativeDialogs::NativeDialogs(App&) : NativeDialogs() {}

bool NativeDialogs::openUrl(const std::string& url) {
  bool opened = opener_ && opener_->open(url);
  if (!opened) logLine("links: could not open " + url);
  return opened;
}

bool NativeDialogs::showMailWindow(std::string_view recipient, std::string_view subject, std::string_view body) {
  return openUrl(mailLink(recipient, subject, body));
}

bool NativeDialogs::showRatePopup(std::string_view storeId) {
  logLine("store: rate pop-up for " + std::string(storeId) + " opens its store page on the desktop");
  // There is no pop-up here, so the result is that of opening the store page.
  return showStoreWindow(storeId);
}

bool NativeDialogs::showStoreWindow(std::string_view storeId) {
  logLine("store: page of " + std::string(storeId));
  return openUrl(storePageLink_ + urlEncode(storeId));
}

bool NativeDialogs::showWebView(std::string_view resourcePage, const Rect& frame) {
  // No path comes back for a page name that safeJoin does not accept, and nothing is shown.
  auto page = safeJoin(resourceDir(), resourcePage);
  if (!page) return false;
  if (!fileExists(*page)) {
    logLine("web view: the page " + page->string() + " is missing");
    return false;
  }
  if (!webView_) {
    logLine("web view: nothing draws web views yet; " + std::string(resourcePage) + " is not shown");
    return false;
  }
  webView_->show(*page, frame);
  webViewShown_ = true;
  return true;
}

void NativeDialogs::hideWebView() {
  // The view is told to hide only after a successful show, so repeated calls do nothing more.
  if (webView_ && webViewShown_) webView_->hide();
  webViewShown_ = false;
}

}  // namespace engine
