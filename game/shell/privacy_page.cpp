/*
 * Shows a page of text in a web view over a dark veil and takes it away again. open() asks the
 * scene manager for a modal overlay, and create() then builds the veil, the web view, the cross
 * and the back-key handler. The cross and the back key both end in close(). leaving() and
 * destroy() hide the web view too, so it goes whichever way the scene ends.
 */
#include "game/shell/privacy_page.h"

#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/platform/native_dialogs.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "game/shell/page_web_view.h"

namespace game {
namespace {

engine::NativeDialogs& dialogs() { return globals().app.service<engine::NativeDialogs>(); }
engine::SceneManager& scenes() { return globals().app.service<engine::SceneManager>(); }

}  // namespace

PrivacyPage::PrivacyPage() : GameScene(BackKey::Keep) {}
PrivacyPage::~PrivacyPage() = default;

void PrivacyPage::open() { scenes().showOverlay(kPrivacyScene, {.isModal = true}); }

void PrivacyPage::create(engine::SceneEvent&) {
  const engine::Rect screen = actualContent();
  auto veil = engine::RectShape::construct(&view(), 0, 0, screen.width(), screen.height());
  veil->anchorX = veil->anchorY = 0;
  veil->fill = {0, 0, 0, 1};
  veil->setAlpha(kVeilAlpha);
  veil->name = "privacy veil";
  // Answering true swallows each touch, so none reaches the page beneath.
  veil->addTouchListener([](engine::TouchEvent&) { return true; });

  webView_ = std::make_unique<PageWebView>(view());
  // The dialogs get a bare pointer while webView_ keeps ownership, so destroy() clears the host.
  dialogs().setWebViewHost(webView_.get());
  dialogs().showWebView(kPrivacyPage, {10, 20, screen.width() - 60, screen.height() - 20});

  auto cross = engine::Image::construct(&view(), "common/Images/close.png", kCloseWidth, kCloseHeight);
  cross->anchorX = cross->anchorY = 0.5;
  // On a screen 480 wide the cross spans 435 to 475, clear of the text's right edge.
  cross->x = screen.width() - kCloseInset;
  cross->y = kCloseInset;
  cross->name = "privacy close";
  // The press closes; whatever phases of that touch follow find the page closed.
  cross->addTouchListener([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) close(true);
    return true;
  });

  globals().backbutton->push([this] { close(false); }, token());
}

void PrivacyPage::close(bool popStack) {
  // A second call would otherwise hide and pop again, and the pop could take another page's
  // handler.
  if (closed_) return;
  closed_ = true;
  dialogs().hideWebView();
  scenes().hideOverlay(true);
  if (popStack) globals().backbutton->pop();
}

void PrivacyPage::leaving(engine::SceneEvent&) { dialogs().hideWebView(); }

void PrivacyPage::destroy(engine::SceneEvent&) {
  dialogs().hideWebView();
  dialogs().setWebViewHost(nullptr);
}

}  // namespace game
