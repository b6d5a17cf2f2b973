/*
 * Passes one tool's press and release on to the shared VibrationManager. start() adds the two
 * handlers to the tool's events, and both handlers go through the registered methods, so a direct
 * call has the same effect as a press or release.
 */
#include "game/levels/level18/VibrationOfScanner.h"

#include "engine/data/Fields.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(VibrationOfScanner, m("StartVibration", &VibrationOfScanner::StartVibration);
                m("StopVibration", &VibrationOfScanner::StopVibration);)

void VibrationOfScanner::fields(Fields& f) {
  f("ParentTool", ParentTool);
}

void VibrationOfScanner::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("VibrationOfScanner: ParentTool is not set");
}

void VibrationOfScanner::start() {
  PaintDragNew* tool = ParentTool.get();
  if (!tool) return;
  // The handlers hold a Ref and test it at each event, instead of using a bare this pointer that
  // could outlive the component.
  Ref<VibrationOfScanner> self = this;
  tool->OnMouseDownEvent.add([self] {
    if (VibrationOfScanner* v = self.get()) v->StartVibration();
  });
  tool->OnMouseUpEvent.add([self] {
    if (VibrationOfScanner* v = self.get()) v->StopVibration();
  });
}

void VibrationOfScanner::StartVibration() {
  kit::safely("scanner vibration", [] {
    // The manager is looked up at each call; when there is none, the press simply brings no
    // vibration.
    if (VibrationManager* v = VibrationManager::instance.get()) v->StartVibration();
  });
}

void VibrationOfScanner::StopVibration() {
  kit::safely("scanner vibration", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
  });
}

}  // namespace spruce
