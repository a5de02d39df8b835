#pragma once
// Keeps the links a test's game opens instead of handing them to the desktop.
#include <memory>

#include "engine/core/app.h"
#include "engine/platform/native_dialogs.h"

namespace testsupport {

inline engine::RecordingLinkOpener& recordLinks(engine::App& app) {
  auto opener = std::make_unique<engine::RecordingLinkOpener>();
  auto& raw = *opener;
  app.service<engine::NativeDialogs>().setLinkOpener(std::move(opener));
  return raw;
}

}  // namespace testsupport
