#pragma once
// FragmentRowInfo: what the fragment screen hands a fragment row, as a plain record the list replays.

#include <cstdint>

#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace view::fragment {

struct FragmentRowInfo {
  int32_t isRoleCardOrEquipCard = 1;  // 1 role card, 2 equipment
  int32_t Cquality = 0;
  uint32_t serverId = 0;  // the stack
  uint32_t planId = 0;    // the fragment's item id
  int32_t planCardImgId = 0;
  uint32_t name = 0;
  uint32_t getedNum = 0;
  uint32_t needNum = 0;
  int32_t canFragment = -1;
  uint32_t max_num = 0;
  uint32_t fNum = 0;

  rt::Value toValue() const;
  static FragmentRowInfo from(const rt::Value& v);
};

}  // namespace view::fragment
