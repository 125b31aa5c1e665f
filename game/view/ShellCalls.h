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

namespace view::shell {

// The decoded picture of a data-pack entry, or null (the look-up logs what is missing).
std::shared_ptr<rt::BitmapData> picture(std::string_view path);
// Plays "assets/sound/<name>.mp3" on the sound team; false when the entry is missing.
bool playSound(std::string_view name, std::string_view team);
// Stops the voice-over and brings the music back.
void stopUrlSound();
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
};
void setTestHooks(TestHooks hooks);

}  // namespace view::shell
