#pragma once
// The screen audit: what a player would see wrong on a screen standing on the stage, found from its display
// tree and from its pixels. One screen at a time; the caller opens it, lets it settle and reads the findings.
//
// A finding names the widget (its path of names from the screen down) and what is wrong with it:
// markup, a format code or a language id shown, a text cut by its field, two texts drawn over each other, a
// text off the stage, a text or a value box cut by a mask of what holds it, a text that does not stand out
// from what is behind it, a button that answers no taps, no way back, a bottom bar under the screen, a tap
// that lands on another widget than the one under the finger, a button hidden under a picture or a text
// drawn over most of it (whether or not that takes the taps), a text drawn smaller than a phone reads, a
// button's label off its button's centre or smaller than the buttons' size, a widget a player taps or reads
// (a card's big picture too) reaching past the stage's edge, a list showing one row twice, a screen opened
// with its main list empty, a button with no word on it; given what a reply carried, a reward it shows as 0;
// and, given what its first opening showed, what a second opening shows otherwise.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/display/Rectangle.h"

namespace screen_audit {

struct Finding {
  std::string widget;
  std::string what;    // the kind of fault, the same from run to run
  std::string detail;  // what the player sees: the text, the measure
};

// A text as drawn on the stage: what it says, where its letters are, where it may show (its panes' clip).
struct ShownText {
  std::shared_ptr<rt::DisplayObject> object;
  std::string path;
  std::string text;
  std::string id;  // the language id, when known
  rt::Rectangle drawn;  // stage coordinates of the letters
  rt::Rectangle clip;   // stage coordinates of what its masks and scroll rectangles let show
  bool cut = false;
  double size = 0;  // the font size of its smallest letters in stage pixels; 0 when not known
};

// A picture of the content's list (content/art/pictures.txt): its path, its size, the kind of stand-in drawn
// for it ("bar", "plate", "icon" ...) and the word the real picture carries, if any.
struct Art {
  bool installed = false;  // a file of the installed tree, not an entry of the data pack
  std::string path;
  int width = 0, height = 0;
  std::string kind, word;
  // A bar (a button's, a plate's or a filling bar's stand-in) carrying no word: as a button's face it tells the
  // player nothing.
  bool blank() const { return kind == "bar" && word.empty(); }
  // A picture that says something by itself: one carrying a word, or an emblem, a portrait, an item, a padlock.
  bool says() const {
    return !word.empty() || kind == "icon" || kind == "logo" || kind == "card" || kind == "equip" || kind == "lock";
  }
};
// The pictures of the list, read from its text.
std::vector<Art> artList(std::string_view text);
// The picture of the list whose pixels a bitmap shows, or null: finds it among the pictures of the bitmap's size,
// as `load` hands them out.
using ArtOf = std::function<const Art*(const rt::BitmapData&)>;
ArtOf artOf(std::vector<Art> list, std::function<std::shared_ptr<rt::BitmapData>(std::string_view path)> load);

// An amount a reply carried that the panel shows: what it is (its line's label) and how much.
struct Carried {
  std::string what;
  int64_t amount = 0;
};

struct Screen {
  std::string item;
  std::shared_ptr<rt::DisplayObject> root;
  // Whether the screen leaves the bottom bar shown, and is itself reached from one of its tabs.
  bool barShown = false;
  bool isTab = false;
  // The first screen a player meets (the login window): there is nothing to go back to.
  bool first = false;
  std::shared_ptr<rt::DisplayObject> bar;
  // Whether the player it is opened for has entries for its main list (the largest list it shows).
  bool hasEntries = true;
  // Whether its lists' entries read differently each (mails, friends, members), so that two rows alike are one
  // entry shown twice.
  bool distinctRows = true;
  // The content's pictures, to tell a blank stand-in on a button from one carrying its word; none: not judged.
  ArtOf art;
};

// The least height, in stage pixels, of the letters of a shared button's label: the size the stage's buttons
// use for what a player reads on them.
inline constexpr double kButtonLetters = 16;
// How far a label's letters may stand off their button's centre.
inline constexpr double kLabelOffCentre = 4;
// The least font size, in stage pixels, of any text a player reads. The stage is shown at half size on a
// phone's screen, so 18 reads as 9 points there, the smallest the pack's Chinese still reads at; it is also the
// font whose letters stand as high as the buttons' least label (kButtonLetters).
inline constexpr double kLeastTextSize = 18;

// Every text of the screen that a player can see.
std::vector<ShownText> textsOf(const rt::Stage& stage, const rt::DisplayObject& root);

// The findings of the display tree (markup, cut, overlap, off the stage, cut by a mask, dead buttons, no way back, the bar,
// taps reaching another widget, buttons hidden under what is drawn over them, button labels, widgets past the
// edge, doubled rows, an empty main list, blank buttons, code drawn as text).
std::vector<Finding> treeFindings(rt::Stage& stage, const Screen& screen);

// Buttons a player must guess: a shared button, or a picture a tap on which does something, whose face is a
// blank stand-in (a bar carrying no word) with no label, no text and no picture that says something standing on it.
std::vector<Finding> blankButtonFindings(rt::Stage& stage, const Screen& screen);

// Texts, and the pictures texts stand on (a value box, a name plate), that a mask or a scroll rectangle of what
// holds them cuts: shown in part, neither whole nor hidden. A list's rows cut by its pane as they scroll are none.
// `texts` are the screen's texts (`textsOf`): what stands on a picture makes it a value box.
std::vector<Finding> maskFindings(const rt::Stage& stage, const rt::DisplayObject& root,
                                  const std::vector<ShownText>& texts);

// Widgets that answer taps whose hit area reaches over the face of another widget that answers taps: where
// the other's pixels show, and none of the widget's own lie near, a tap goes to the widget the player does not
// see there (a glow's empty frame over a card). A veil or a ground over the whole stage is none.
std::vector<Finding> hitAreaFindings(rt::Stage& stage, const Screen& screen);

// Texts drawn as code: markup (escaped or not), a format code, or a language id in place of its words.
std::vector<Finding> codeFindings(const std::vector<ShownText>& texts);

// Amounts the reply carried that the panel shows as 0 or not at all: each carried amount above 0 must stand,
// as a whole number, in one of its texts.
std::vector<Finding> rewardFindings(const std::vector<ShownText>& texts, const std::vector<Carried>& carried,
                                    const std::string& panel);

// A main action played once and as a double tap (two taps 100 ms apart): the state changes the server took
// for it, by request name, and the gains panels it showed.
struct Played {
  std::vector<std::string> changes;
  int gains = 0;
};
// A double tap is one intention: what the server took and what the player was shown for it are those of one
// tap. A state change taken more often, or gains shown more often, is the second tap acted on.
std::vector<Finding> doubleTapFindings(const std::string& action, const Played& once, const Played& doubleTap);

// What a screen shows a player that it must show alike each time it opens: each text, each shared button (its
// label and its face) and each picture of the content that says something, by its path of names from the
// screen down, in the order drawn.
struct Look {
  std::string path;
  std::string shows;
};
std::vector<Look> looksOf(const rt::Stage& stage, const Screen& screen);

// What a second opening of a screen shows otherwise than its first: a text or a button (or a badge) changed, gone
// or come, named by its path.
std::vector<Finding> secondOpeningFindings(const std::vector<Look>& first, const std::vector<Look>& second);

// The texts whose letters do not stand out from what is behind them: `shown` is the frame as drawn,
// `bare` the same frame drawn with the screen's texts hidden.
std::vector<Finding> contrastFindings(const std::vector<ShownText>& texts, const std::vector<uint32_t>& shown,
                                      const std::vector<uint32_t>& bare, int width, int height);

}  // namespace screen_audit
