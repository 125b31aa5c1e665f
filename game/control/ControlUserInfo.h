#pragma once
// ControlUserInfo: the level rules of the player record. Data watches on "user.level" and "user.exp" of the
// player root set the new level's limits and turn experience beyond the level's requirement into levels;
// a watch on "user.friendship" caps the friend points. The watches run synchronously inside the setters, so
// whoever sets the level or the experience sees the limits already written when the setter returns.
//
// Made once, after the quest engine: its watches on the same paths were added first and run first. The
// experience this rule wrote last is ignored when it comes back; clearing the player's data forgets it
// (resetOldExp), so the next player's equal experience is carried.
//
// EXAMPLE:
//   auto rules = ControlUserInfo::create([&]() -> const ::model::ReadModel& { return tables; });
//   info.user().setExp(320);   // level and limits follow before setExp returns

#include <cstdint>
#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/control/TableSource.h"
#include "game/model/info_user.h"

namespace game::control {

class ControlUserInfo : public rt::NativeObject {
  RT_CLASS(ControlUserInfo, rt::NativeObject, "system.ControlUserInfo")

 public:
  // Watches the player root published as `bridge`; caps the friend points at once.
  static std::shared_ptr<ControlUserInfo> create(TableSource read, std::string bridge = "allInfo");
  ControlUserInfo(TableSource read, std::string bridge);
  ~ControlUserInfo() override;

  void lvChange();
  void expChange();
  // The friend points as written; above 5000 they are set back to 5000.
  void setFriendShip(double value);
  // Forgets the experience written last (the player's data was cleared).
  void resetOldExp() { oldExp_ = 0; }
  int32_t oldExp() const { return oldExp_; }

 private:
  void watch();
  ::model::UserModel user() const;

  TableSource read_;
  std::string bridge_;
  rt::Value root_;
  int32_t oldExp_ = 0;
  rt::Function levelFn_, expFn_, friendshipFn_;
};

}  // namespace game::control
