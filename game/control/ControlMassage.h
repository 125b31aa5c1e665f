#pragma once
// ControlMassage: the waiting overlay behind the bridges "场景.打开提示" (text, time in ms, hide on click)
// and "场景.关闭提示". An open arms an auto-close (30,000 ms when no time is given) and re-arms it on every
// later open; a close takes the overlay off the root at once and keeps it ready for 100 ms, so a close
// followed quickly by an open (one request after another) shows the same overlay without rebuilding it.
// Its timer is a timed-call sequence: it follows the global time-line speed, like the overlay's reveal.
//
// EXAMPLE:
//   auto overlay = createControlMassage();                      // registers the bridges
//   g::event().runEventBridge("场景.打开提示", " ", 0, false);   // shown until closed, at most 30 s

#include <cstdint>
#include <memory>
#include <string>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"

namespace lib {
class TimeLine;
}
namespace ui {
class Massage;
}

namespace game::control {

class ControlMassage : public rt::NativeObject {
  RT_CLASS(ControlMassage, rt::NativeObject, "system.ControlMassage")

 public:
  static constexpr uint32_t kDefaultTimeMs = 30000;
  static constexpr uint32_t kHoldMs = 100;

  // Registers the two bridges; the component is the kit's waiting message.
  static std::shared_ptr<ControlMassage> create(std::shared_ptr<ui::Massage> massage);
  explicit ControlMassage(std::shared_ptr<ui::Massage> massage);
  ~ControlMassage() override;

  // An empty text closes. A text given while the overlay is open is not shown; the time is re-armed.
  void show(const std::string& text = "", uint32_t time = 0, bool clickHide = false);
  void hide();
  // Unregisters the bridges and stops the timer.
  void destroy();

  bool isOpen() const { return isOpen_; }
  bool isHold() const { return isHold_; }
  const std::shared_ptr<ui::Massage>& massage() const { return massage_; }

 private:
  void registerBridges();
  void endHold();
  void arm(uint32_t time, void (ControlMassage::*step)());

  std::shared_ptr<ui::Massage> massage_;
  std::shared_ptr<lib::TimeLine> t_;
  bool isOpen_ = false;
  bool isHold_ = false;
};

// The overlay over the kit's waiting message (MuroSkin::massage()).
std::shared_ptr<ControlMassage> createControlMassage();

}  // namespace game::control
