#pragma once
// The controllers the start-up creates, in one table in the order the start-up makes them: the field that
// keeps each, the stage that creates it, and how to make it. Controllers of work that has not landed yet
// have no maker: the start-up logs the skip and goes on as if the controller had finished at once.
//
// EXAMPLE (a controller landing):
//   {"controlTips", StartStage::L, [](MainFrame& m, ControllerStart) { return ControlTips::create(m); }},

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/app/OnceCallback.h"

namespace app {

class MainFrame;

// What every controller of the start-up is; the fields of MainFrame hold them by this type, and the stages
// that talk to one take it as its own interface.
class Controller {
 public:
  virtual ~Controller() = default;
};

enum class StartStage : char { A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O };

// What a stage hands the controller it makes; each controller takes what it needs.
struct ControllerStart {
  // The continuation of the stage that waits on the controller (version check, data packs, video, icon
  // caches). A controller runs it exactly once, possibly before its maker returns.
  OnceCallback<> done;
  // Progress of the data-pack update (bytes loaded, bytes in all).
  std::function<void(double loaded, double total)> progress;
  // Icon caches: the data-pack controller's change flag; the cache lives in the cache directory.
  bool changed = false;
  bool inCacheDirectory = false;
};

using ControllerMaker = std::function<std::shared_ptr<Controller>(MainFrame&, ControllerStart&)>;

struct ControllerSlot {
  std::string_view field;
  std::string_view className;
  StartStage stage;
  ControllerMaker make;  // empty while the controller has not landed
};

// The table, in creation order.
const std::vector<ControllerSlot>& controllerTable();
// The slots of one stage, in table order.
std::vector<const ControllerSlot*> controllersOf(StartStage stage);
const ControllerSlot* controllerSlot(std::string_view field);

// Replaces the maker of a slot (tests; a controller built outside this library).
void setControllerMaker(std::string_view field, ControllerMaker make);

// The controllers the start-up made, by field. A maker given by field takes the place of the table's own.
class ControllerSet {
 public:
  explicit ControllerSet(std::unordered_map<std::string, ControllerMaker> makers = {}) : makers_(std::move(makers)) {}

  // Makes the slot's controller and keeps it under its field; null (logged) when the slot has no maker or
  // the maker made none.
  std::shared_ptr<Controller> make(const ControllerSlot& slot, MainFrame& frame, ControllerStart& start);
  // Makes every controller of `stage`, none of which waits on anything.
  void makeStage(StartStage stage, MainFrame& frame);
  // Keeps a controller made outside the table.
  void keep(std::string field, std::shared_ptr<Controller> controller);
  // The controller under `field`, or null.
  std::shared_ptr<Controller> find(std::string_view field) const;

 private:
  std::unordered_map<std::string, ControllerMaker> makers_;
  std::unordered_map<std::string, std::shared_ptr<Controller>> made_;
};

}  // namespace app
