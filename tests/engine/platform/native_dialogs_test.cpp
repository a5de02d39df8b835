/*
 * Checks the links and pages that NativeDialogs passes on, without opening anything on the
 * desktop. A recording opener takes the links and a recording host takes the web pages, so the
 * tests can compare exactly what was handed over. Both must be installed before the call under
 * test, and a request that is turned down answers false.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/platform/native_dialogs.h"
#include "support/scratch_dir.h"

using engine::NativeDialogs;
using engine::RecordingLinkOpener;

namespace {

// Installs a recording opener and returns a reference to it. The dialogs own it from then on, so
// the reference lasts only as long as they keep this opener. It is taken before the move, which
// leaves the local pointer null.
RecordingLinkOpener& recordLinks(NativeDialogs& dialogs) {
  auto opener = std::make_unique<RecordingLinkOpener>();
  auto& raw = *opener;
  dialogs.setLinkOpener(std::move(opener));
  return raw;
}

TEST(PlatformDialogs, MailWindowIsAnEncodedMailtoLink) {
  struct Case {
    const char *to, *subject, *body, *link;
  };
  // Subject and body are percent-encoded, so "&" and "=" typed in a subject become %26 and %3D and
  // cannot begin a second body field. A space becomes %20, a newline %0A, and an empty body still
  // leaves "body=" in the link.
  const Case cases[] = {
      {"hello@example.org", "Hi!", "", "mailto:hello@example.org?subject=Hi%21&body="},
      {"a+b@example.org", "x&body=evil", "two words\nline",
       "mailto:a%2Bb@example.org?subject=x%26body%3Devil&body=two%20words%0Aline"},
      {"hi@example.org", "Привет", "ok", "mailto:hi@example.org?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&body=ok"},
  };
  NativeDialogs dialogs;
  auto& links = recordLinks(dialogs);
  for (const auto& c : cases) {
    EXPECT_TRUE(dialogs.showMailWindow(c.to, c.subject, c.body));
    EXPECT_EQ(links.opened.back(), c.link);
  }
}

TEST(PlatformDialogs, LinkOpenerAnswersAndStorePagesUseTheSetLinkForm) {
  NativeDialogs dialogs;
  auto& links = recordLinks(dialogs);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test for "https:".
  links.answer = [](const std::string& url) { return url.rfind("https:", 0) == 0; };
  engine::LogCapture log;
  EXPECT_FALSE(dialogs.openUrl("social://page/example"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(dialogs.openUrl("https://example.org/page"));

  // The application id is simply added to the end of this text, for the store page and the rating
  // prompt alike.
  dialogs.setStorePageLink("https://store.example/app?id=");
  EXPECT_TRUE(dialogs.showStoreWindow("org.example.quorvel"));
  EXPECT_TRUE(dialogs.showRatePopup("org.example.other"));
  // The refused link is in the list as well: the opener records what it is asked before it
  // answers.
  EXPECT_EQ(links.opened, (std::vector<std::string>{"social://page/example", "https://example.org/page",
                                                    "https://store.example/app?id=org.example.quorvel",
                                                    "https://store.example/app?id=org.example.other"}));
}

// The desktop has no store or social app: those links answer "not opened", so a caller's
// web fallback follows; web and mail links go to the desktop's handler.
TEST(PlatformDialogs, TheDesktopOpensOnlyWebAndMailLinks) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {{"https://social.example/page", true}, {"HTTP://example.org", true}, {"mailto:a@example.org", true},
               {"market://details?id=org.example.app", false}, {"socialapp://profile/x", false},
               {"file:///etc/passwd", false}, {"no scheme", false}, {"", false}};
  // The static check opens nothing. The scheme is compared without regard to case, as "HTTP:"
  // shows.
  for (const auto& c : cases) EXPECT_EQ(engine::SdlLinkOpener::desktopOpens(c.url), c.opens) << c.url;
}

struct RecordingWebView : engine::WebViewHost {
  std::vector<std::filesystem::path> shown;
  int hidden = 0;
  void show(const std::filesystem::path& page, const engine::Rect&) override { shown.push_back(page); }
  void hide() override { ++hidden; }
};

TEST(PlatformDialogs, WebViewShowsOnlyExistingPagesOfTheResourceTree) {
  testsupport::ScratchDir dir;
  std::ofstream(dir / "Privacy.htm") << "<html><body><p>Nothing is collected.</p></body></html>";
  // Page names are looked up beneath this directory.
  engine::App app({.steppedClock = true, .resourceDir = dir.path().string()});
  auto& dialogs = app.service<NativeDialogs>();
  engine::Rect frame{10, 20, 900, 700};
  {
    engine::LogCapture log;
    EXPECT_FALSE(dialogs.showWebView("Privacy.htm", frame));  // no host draws it yet
    EXPECT_EQ(log.lines().size(), 1u);
  }
  RecordingWebView view;
  dialogs.setWebViewHost(&view);
  // One name has no file and the other climbs out of the resource tree. Each is refused with one
  // log line.
  for (const char* page : {"Missing.htm", "../Privacy.htm"}) {
    engine::LogCapture log;
    EXPECT_FALSE(dialogs.showWebView(page, frame)) << page;
    EXPECT_EQ(log.lines().size(), 1u) << page;
  }
  EXPECT_TRUE(dialogs.showWebView("Privacy.htm", frame));
  // The host receives the full path, and the single entry shows that refused pages never reached
  // it.
  EXPECT_EQ(view.shown, (std::vector<std::filesystem::path>{dir / "Privacy.htm"}));
  dialogs.hideWebView();
  dialogs.hideWebView();
  // The second hide finds no page showing and is not passed on to the host.
  EXPECT_EQ(view.hidden, 1);
}

}  // namespace
