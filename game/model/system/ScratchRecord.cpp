/*
 * Holds UserGuideDate across setDefault, so the reset cannot leave it changed.
 */
#include "game/model/system/ScratchRecord.h"

namespace model {

void resetScratchRecord(AS3TempModel& temp) {
  const rt::Value held = temp.UserGuideDate();
  temp.setDefault();
  temp.setUserGuideDate(held);
}

}  // namespace model
