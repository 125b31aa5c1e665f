#pragma once
// What the screens ask of the application shell: pictures of the data packs, sounds, the voice-over and
// the toasts. One place, so that screens never know who owns those services.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/read/ReadModel.h"

namespace lib {
class BitmapMovieData;
}

namespace rt {
class BitmapData;
class DisplayObject;
class TweenManager;
}  // namespace rt

namespace ui {
class BitmapSprite;
}

namespace game::net {
class Stru_PLAYER_DETAIL_ARMY;
}

namespace view::shell {

// The decoded picture of a data-pack entry, or null (the look-up logs what is missing).
std::shared_ptr<rt::BitmapData> picture(std::string_view path);
// The decoded picture of a data-pack entry, or null without a log line (for callers that log their own).
std::shared_ptr<rt::BitmapData> findPicture(std::string_view path);
// The picture of an asset-list bitmap item, or null.
std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item);
// The cached 95-pixel head of a card type, and the thumbnail of an equipment (kind 2) or material (kind 3)
// type, each a new offset bitmap; null without the cache or the icon.
std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId);
std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind = 2);

// Sounds: "assets/sound/" + name + ".mp3" in a volume group ("音效" effects, "背景" music); `loops` 0 with
// `end` -1 repeats without end. False, with nothing played, when the data packs have no such entry.
bool playSound(std::string_view name, std::string_view group = "", double start = 0, double end = -1,
               int loops = 1, double volume = 1, std::function<void()> completion = nullptr);
// Stops every channel that plays the sound.
void stopSound(std::string_view name);
// One voice line at a time ("assets/sound/" + name, the name with its extension): the line playing is
// stopped; with effects on and a name other than "" and "0" the new line plays once in "音效" while the
// music is lowered to 30. The lowering is the sound switch's passing factor, never the saved setting.
bool playUrlSound(std::string_view name);
// Stops the voice line and brings the music back.
void stopUrlSound();
// The voice line playing, "" when none.
std::string voiceLine();

// What the sound calls need of the sound service; tests hand in their own.
class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual bool has(const std::string& path) = 0;
  virtual bool play(const std::string& path, std::string_view group, double start, double end, int loops,
                    double volume, std::function<void()> completion) = 0;
  virtual void stop(const std::string& path) = 0;
  virtual void duckMusic(double volume) = 0;
  virtual void endDuck() = 0;
};

// The card icons of the six families, made from the classes the asset list names for their items and
// taken from their pools. A create gives the icon drawn and unplaced, or null when the asset list has no
// class for the item. A change clears the icon (not the big role-card picture), sets the values and
// redraws it; a dispose resets it, takes it off its parent and gives it back, returning null. An object of
// another family is refused with the family's log line (a dispose then returns it unchanged).
std::shared_ptr<rt::DisplayObject> createSmallRoleIcon(uint32_t serverId = 0, int32_t planId = 0, uint32_t lv = 0,
                                                       bool showLv = false, bool showTupo = false, bool isSp = false,
                                                       bool showTopLock = false, bool showAdd = false,
                                                       bool showCenterLock = false, bool showNO = false,
                                                       bool showMenpai = false, bool showNum = false, int32_t num = 0,
                                                       bool showName = false, bool showJinjie = true);
void changeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId = 0, int32_t planId = 0,
                         uint32_t lv = 0, bool showLv = false, bool showTupo = false, bool isSp = false,
                         bool showTopLock = false, bool showAdd = false, bool showCenterLock = false,
                         bool showNO = false, bool showMenpai = false, bool showNum = false, int32_t num = 0,
                         bool showName = false, bool showJinjie = true);
std::shared_ptr<rt::DisplayObject> disposeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> createBigRoleIcon(int32_t planId = 0, bool isSp = false, bool isBed = false);
void changeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, int32_t planId = 0, bool isSp = false,
                       bool isBed = false);
// Resets the picture, which goes into no pool; returns the argument.
std::shared_ptr<rt::DisplayObject> disposeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon);
// The flattened copy of a big role-card picture, or null.
std::shared_ptr<ui::BitmapSprite> getBigRoleBitmap(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> creatSmallEquipIcon(uint32_t serverId = 0, int32_t serverType = 2,
                                                       int32_t planId = 0, uint32_t lv = 0, bool showLv = false,
                                                       int32_t typeId = 0, bool isSp = false, bool showTopLock = false,
                                                       bool showAdd = false, bool showNO = false, bool showNum = false,
                                                       int32_t num = 0, bool showName = false);
void changeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId = 0,
                          int32_t serverType = 2, int32_t planId = 0, uint32_t lv = 0, bool showLv = false,
                          int32_t typeId = 0, bool isSp = false, bool showTopLock = false, bool showAdd = false,
                          bool showNO = false, bool showNum = false, int32_t num = 0, bool showName = false);
std::shared_ptr<rt::DisplayObject> disposeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> creatBigEquipIcon(uint32_t serverId = 0, int32_t serverType = 2,
                                                     int32_t planId = 0, int32_t typeId = 0, bool isSp = false);
void changeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId = 0,
                        int32_t serverType = 2, int32_t planId = 0, int32_t typeId = 0, bool isSp = false);
std::shared_ptr<rt::DisplayObject> disposeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> createSmallMenpaiIcon(uint32_t menpai = 0, int32_t quality = 0,
                                                         bool showTopLock = false);
void changeSmallMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t menpai = 0, int32_t quality = 0,
                           bool showTopLock = false);
std::shared_ptr<rt::DisplayObject> disposeSmallMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> createBigMenpaiIcon(uint32_t menpai = 0, int32_t quality = 0);
void changeBigMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t menpai = 0, int32_t quality = 0);
std::shared_ptr<rt::DisplayObject> disposBigMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon);
// The default toast with a text id and its fill-ins.
void tips(std::string_view textId, const std::vector<rt::Value>& fill = {});
// The settings model, over the named object "allSys".
model::SystemModel settings();
// The player-state root, the named object "allInfo".
rt::Value allInfo();
// The player-state model, over "allInfo".
model::InfoModel info();
// A client variable read as a whole number, or nothing when the row is missing or not a number.
std::optional<int64_t> clientVarInteger(std::string_view key);
// The friend-list refresh before the friends tab opens: `done` when the list is fresh, else `failed`.
void refreshFriends(std::function<void()> done, std::function<void()> failed);
// The frames of the bitmap movie stored at a data-pack path, or null.
std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path);
// Registers the cuts of a nine-slice picture once; a missing picture is not registered.
void registerNineRect(std::string_view path, double a, double b, double c, double d);
// A nine-slice picture of that size, or null when the path is not registered.
std::shared_ptr<rt::DisplayObject> nineRect(std::string_view path, double width, double height);
std::shared_ptr<rt::DisplayObject> getNineRect(std::string_view path, double width, double height,
                                               bool transparent = false);
// Frees a registration; pictures made for it keep what they show until cleared.
void disposeRect(std::string_view path);
// Registers the shared frame pictures once each and lets their sources go; later calls change nothing.
void registerDefaultRect();
// The tween service of the running program.
rt::TweenManager& tweens();
// A client variable as text, or nothing when the row is missing.
std::optional<std::string> clientVarText(std::string_view key);
// Lets the data-pack cache drop the decoded picture of a path once more.
void releasePicture(std::string_view path);
// Clears a picture made by nineRect (nothing for other objects).
void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture);

// The configuration tables, or null before they are built.
std::shared_ptr<model::ReadModel> read();
// Slots and price in ingots of the next card-bag purchase, or nothing when none is offered.
struct CardBagOffer {
  int32_t slots = 0;
  int32_t price = 0;
};
std::optional<CardBagOffer> cardBagOffer();

// Another player's army as the friend and assist lists cached it, or null.
std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t userId);

// The shared handling of a reply of another message id, and of a failed result code (the server's text).
void socketIdError();
void socketError(uint32_t result);
// The current time in milliseconds since the epoch.
double nowMs();

// Test hooks: while a hook is set it answers in place of the shell's service, so fixtures can supply
// pictures, client variables and watch sounds and toasts. `setTestHooks({})` removes them all.
struct TestHooks {
  std::function<std::shared_ptr<rt::BitmapData>(std::string_view path)> picture;
  std::function<void(std::string_view name, std::string_view team)> sound;
  std::function<void(std::string_view textId, const std::vector<rt::Value>& fill)> tips;
  std::function<std::optional<std::string>(std::string_view key)> clientVar;
  std::function<std::shared_ptr<model::ReadModel>()> read;
  std::function<std::optional<CardBagOffer>()> cardBagOffer;
  std::function<void()> socketIdError;
  std::function<void(uint32_t)> socketError;
  // The cached icons: kind 1 a card head, 2 an equipment, 3 a material.
  std::function<std::shared_ptr<rt::BitmapData>(int32_t kind, uint32_t id)> icon;
  std::shared_ptr<SoundPort> soundPort;
  std::function<std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY>(uint32_t userId)> army;
  // The frames of a data-pack bitmap movie, by its path.
  std::function<std::shared_ptr<lib::BitmapMovieData>(std::string_view path)> movie;
};
void setTestHooks(TestHooks hooks);
// The hooks in use, for fixtures that add to them.
TestHooks& testHooks();

}  // namespace view::shell
