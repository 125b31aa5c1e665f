#pragma once
// ScreenServices: everything a screen asks of the program, behind one interface: pictures and movies of the
// data packs, sounds and the voice line, toasts and alerts, the tables and client variables, the player and settings
// models, the shared server-error handling, the player's look-ups (army cache, card-bag offer and purchase,
// friend-list refresh) and the time. The program's implementation is made by the shell
// (view::ProgramScreenServices over app::ProgramServices); tests hand in a recording one
// (tests/support/RecordingServices.h). Nothing here answers differently because a test is running.
//
// The card icons (game/view/cards/CardFactory.h) and the nine-slice pictures
// (game/view/components/NineRects.h) are built on top of these pictures, in the folders that draw them.
//
// Screens reach the services as `ViewSprite::services()`; other view code (controls, icons, helpers that are
// no screen) calls `view::services()`, the same object. The shell installs it before the main stage is
// made; until one is installed, a stand-in answers that logs "界面服务未接入" with the call's name.
//
// EXAMPLE:
//   services().tips("GWE00010", {rt::Value(3)});
//   auto picture = services().picture("art/tanchu_bg.png");

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "game/app/Prompts.h"
#include "game/control/ITips.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"

namespace lib {
class BitmapMovieData;
}

namespace rt {
class BitmapData;
class DisplayObject;
}  // namespace rt

namespace ui {
class BitmapSprite;
}

namespace game::net {
class Stru_AWARD_INFO;
class Stru_PLAYER_DETAIL_ARMY;
}

namespace view {

// Slots and price in ingots of the next card-bag purchase.
struct CardBagOffer {
  int32_t slots = 0;
  int32_t price = 0;
};

class ScreenServices {
 public:
  ScreenServices();
  virtual ~ScreenServices();
  ScreenServices(const ScreenServices&) = delete;
  ScreenServices& operator=(const ScreenServices&) = delete;

  // --- Pictures and movies ---
  // The decoded picture of a data-pack entry, or null (the look-up logs what is missing).
  virtual std::shared_ptr<rt::BitmapData> picture(std::string_view path) = 0;
  // The same, without a log line (for callers that log their own).
  virtual std::shared_ptr<rt::BitmapData> findPicture(std::string_view path) = 0;
  // The picture of an asset-list bitmap item, or null.
  virtual std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item) = 0;
  // The language pack's image of a text id (a skill banner's name), or null.
  virtual std::shared_ptr<rt::BitmapData> languageImage(std::string_view id) = 0;
  // Lets the data-pack cache drop the decoded picture of a path once more.
  virtual void releasePicture(std::string_view path) = 0;
  // Starts decoding a picture that will be asked for soon, so several decode side by side.
  virtual void prefetchPicture(std::string_view /*path*/) {}
  // The cached 95-pixel head of a card type, and the thumbnail of an equipment (kind 2) or material (kind 3)
  // type, each a new offset bitmap; null without the cache or the icon.
  virtual std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId) = 0;
  virtual std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind = 2) = 0;
  // The frames of the bitmap movie stored at a data-pack path, or null.
  virtual std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) = 0;

  // --- Sounds ---
  // "assets/sound/" + name + ".mp3" in a volume group ("音效" effects, "背景" music); `loops` 0 with `end` -1
  // repeats without end. False, with nothing played, when the data packs have no such entry.
  virtual bool playSound(std::string_view name, std::string_view group = "", double start = 0, double end = -1,
                         int loops = 1, double volume = 1, std::function<void()> completion = nullptr) = 0;
  // Stops every channel that plays the sound.
  virtual void stopSound(std::string_view name) = 0;
  // Reads and decodes a sound that will play soon, named as playSound and playUrlSound name it, so its
  // first play does not.
  virtual void prefetchSound(std::string_view /*name*/) {}
  virtual void prefetchUrlSound(std::string_view /*name*/) {}
  // One voice line at a time ("assets/sound/" + name, the name with its extension): the line playing is
  // stopped; with effects on and a name other than "" and "0" the new line plays once in "音效" while the
  // music is lowered to 30. The lowering is the sound switch's passing factor, never the saved setting.
  virtual bool playUrlSound(std::string_view name) = 0;
  // Stops the voice line and brings the music back.
  virtual void stopUrlSound() = 0;
  // The voice line playing, "" when none.
  virtual std::string voiceLine() = 0;

  // --- Toasts and alerts ---
  // The default toast with a text id and its fill-ins.
  virtual void tips(std::string_view textId, const std::vector<rt::Value>& fill = {}) = 0;
  // The default toast in place of the one showing: a notice that is a tap's only outcome is never swallowed.
  virtual void tipsInstead(std::string_view textId) = 0;
  // The gains panel of a gains record (one field per value kind, `card` the summary markup), and whether
  // one is playing.
  virtual void playPrizeResult(const rt::Value& gains, const ::game::control::GainsPanel& panel) = 0;
  virtual bool getPrizePlaying() = 0;
  // The shell's prompt, texts already looked up.
  virtual void alert(const app::PromptOptions& dialog) = 0;
  // Opens an http or https address (checked by the caller) outside the program; false when it did not start.
  virtual bool openAddress(const std::string& url) = 0;

  // --- Tables, client variables, models ---
  // The configuration tables, or null before they are built.
  virtual std::shared_ptr<model::ReadModel> read() = 0;
  // A client variable as text, or nothing when the row is missing.
  virtual std::optional<std::string> clientVarText(std::string_view key) = 0;
  // The settings model, over the named object "allSys".
  virtual model::SystemModel settings() = 0;
  // The player-state root, the named object "allInfo".
  virtual rt::Value allInfo() = 0;

  // --- Server errors ---
  // The shared handling of a reply of another message id, and of a failed result code (the server's text).
  virtual void socketIdError() = 0;
  virtual void socketError(uint32_t result) = 0;
  // The alert of a reply cut off before its last field, in the connection's words.
  virtual void socketUnusable() = 0;
  // The one ending of a request that changes state whose answer was lost: its outcome is unknown.
  virtual void outcomeUnknown() = 0;
  // The ending of a request that changes state of which nothing was sent: the connection failed.
  virtual void connectFailed() = 0;

  // --- The player's look-ups and purchases ---
  // Another player's army as the friend and assist lists cached it, or null.
  virtual std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t userId) = 0;
  // Puts another player's fetched army into that cache (with the player's name), replacing an older one.
  virtual void storeArmy(uint32_t userId, const std::string& name,
                         std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY> army) = 0;
  // The friend-list refresh before the friends tab opens: `done` once the list is fresh, else `failed`
  // (after the fetch's own error handling). Exactly one of them runs, also when another refresh joins it.
  virtual void refreshFriends(std::function<void()> done, std::function<void()> failed) = 0;
  // Sends the purchase of card-bag room; its reply and alerts are the purchase's own.
  virtual void buyCardBag(int32_t price) = 0;
  // The rage an owned card starts a fight with, by its instance id (the start-up's card-rule handler); 0 for
  // an id that names no owned card.
  virtual uint32_t startRage(uint32_t serverId) = 0;

  // --- Time ---
  // The current time in milliseconds since the epoch.
  virtual double nowMs() = 0;

  // --- The scratch picture store: downloaded pictures kept across runs under their full address ---
  // The picture stored under exactly that address, or null.
  virtual std::shared_ptr<rt::BitmapData> scratchPicture(std::string_view address) = 0;
  // Stores the picture under the address, replacing an older one, and writes the store at once.
  virtual void storeScratchPicture(std::string_view address, const std::shared_ptr<rt::BitmapData>& picture) = 0;
  // The addresses stored that begin with the prefix.
  virtual std::vector<std::string> scratchAddresses(std::string_view prefix) = 0;
  // Deletes the entry of that address when present.
  virtual void deleteScratchPicture(std::string_view address) = 0;

  // --- Built on the services above, the same for every implementation ---
  // The player-state model, over allInfo().
  model::InfoModel info();
  // A client variable's integer reading (the fraction dropped; an empty or non-numeric text reads 0); a
  // missing row reads as the key's default (model::progression::vars), else 0.
  int64_t clientVarInteger(std::string_view key);
  // The same reading, or nothing when the row is missing: for a screen that must know the row is there.
  std::optional<int64_t> clientVarIfSet(std::string_view key);
  // The next card-bag purchase from the VIP row of the player's VIP level, or nothing without tables or row.
  std::optional<CardBagOffer> cardBagOffer();
};

// The services in use: the installed ones, else the stand-in that logs each call.
ScreenServices& services();
// Applies an award to the player's state (handle::applyAward) and, when it gains anything, plays its gains
// panel through the services; returns the gains record.
std::shared_ptr<rt::Object> applyAward(const ::game::net::Stru_AWARD_INFO& award,
                                       const ::game::control::GainsPanel& panel);
// Hands the program's (or a test's) services to the screens; null takes them back. The facade's reset between
// runs drops them too.
void installServices(std::shared_ptr<ScreenServices> services);

}  // namespace view
