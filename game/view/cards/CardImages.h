#pragma once
// The interfaces through which screens hold the card icons: each has its values (set, then drawn by
// redraw()), clear() (values back to their reset state, every part released) and reSet() (display
// settings of a new icon, then clear()). Screens never name the classes behind them; the global root's
// icon calls of the screen services (ScreenServices.h) make and take them back.

#include <cstdint>
#include <memory>

namespace ui {
class BitmapSprite;
}

namespace view::cards {

struct SmallRoleValues {
  uint32_t serverId = 0;
  int32_t planId = 0;
  uint32_t lv = 0;
  int32_t num = 0;
  bool showLv = false;
  bool showJinjie = true;
  bool showNO = false;
  bool showTupo = false;
  bool showMenpai = false;
  bool isSp = false;
  bool showName = false;
  bool showNum = false;
  bool showTopLock = false;
  bool showCenterLock = false;
  bool showAdd = false;
};

struct SmallEquipValues {
  uint32_t serverId = 0;
  int32_t serverType = 0;
  int32_t planId = 0;
  int32_t typeId = 0;
  uint32_t lv = 0;
  int32_t num = 0;
  bool showLv = false;
  bool showNO = false;
  bool isSp = false;
  bool showName = false;
  bool showNum = false;
  bool showTopLock = false;
  bool showAdd = false;
};

struct MenpaiValues {
  uint32_t menpai = 0;
  int32_t quality = 0;
  bool showTopLock = false;  // the small icon only
};

struct BigRoleValues {
  int32_t planId = 0;
  bool isSp = false;
  bool isBed = false;
};

struct BigEquipValues {
  uint32_t serverId = 0;
  int32_t serverType = 0;
  int32_t planId = 0;
  int32_t typeId = 0;
  bool isSp = false;
};

template <typename Values>
class ICardIcon {
 public:
  virtual ~ICardIcon() = default;
  Values& values() { return values_; }
  const Values& values() const { return values_; }
  virtual void redraw() = 0;
  virtual void clear() = 0;
  virtual void reSet() = 0;

 protected:
  Values values_;
};

class ICardImage : public ICardIcon<SmallRoleValues> {};
class IEquipCardImage : public ICardIcon<SmallEquipValues> {};
class IMenpaiImage : public ICardIcon<MenpaiValues> {};
class IBigMenpaiIcon : public ICardIcon<MenpaiValues> {};
class IBigEquipCardImage : public ICardIcon<BigEquipValues> {};

// The big role-card picture: its own pool, and a flattened copy to show.
class IBigCardImage {
 public:
  virtual ~IBigCardImage() = default;
  BigRoleValues& values() { return values_; }
  const BigRoleValues& values() const { return values_; }
  virtual void redraw() = 0;
  // The same copy object on every call, showing the picture as it is drawn now.
  virtual std::shared_ptr<ui::BitmapSprite> getBitmap() = 0;
  // Reset and into the class's pool of six.
  virtual void recover() = 0;
  // Off its parent and reset; it goes into no pool.
  virtual void dispose() = 0;

 protected:
  BigRoleValues values_;
};

}  // namespace view::cards
