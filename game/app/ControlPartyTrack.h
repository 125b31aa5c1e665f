#pragma once
// ControlPartyTrack: the install tracker's level milestones of the two Korean editions. It watches the
// player's id and level and sends the event of each milestone level the player reaches (2, 5, then every
// ten up to 200) through "PartyTrack.EventID". The event ids run on from a first id per edition.
//
// A level that jumps past milestones (4 to 12) reports each milestone passed (5, 10) once; the first
// level seen of a player reports only a milestone it stands on.
//
// EXAMPLE:
//   auto track = app::ControlPartyTrack::create(firstTstoreEvent, firstOtherEvent);
//   user.setId(7); user.setLevel(5);   // sends the second event id of the edition's run

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

inline constexpr std::array<int32_t, 22> kMilestoneLevels = {2,  5,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                                             100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

class ControlPartyTrack : public Controller, public std::enable_shared_from_this<ControlPartyTrack> {
 public:
  // The first event ids of the T store edition's run and of the other edition's.
  static std::shared_ptr<ControlPartyTrack> create(int64_t firstTstoreEvent, int64_t firstOtherEvent);
  ~ControlPartyTrack() override;

  void setId();
  void sendInfo();
  static void sendId(int64_t eventId);

  uint32_t id() const { return id_; }

 private:
  ControlPartyTrack(int64_t firstTstoreEvent, int64_t firstOtherEvent)
      : firstTstore_(firstTstoreEvent), firstOther_(firstOtherEvent) {}

  int64_t firstTstore_;
  int64_t firstOther_;
  uint32_t id_ = 0;
  int32_t lastLevel_ = 0;
  rt::Function idWatch_;
  rt::Function levelWatch_;
};

}  // namespace app
