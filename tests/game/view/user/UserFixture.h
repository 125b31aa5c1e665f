/*
 * Prepares the state that the player hub's tests share and opens screens in the two ways they
 * need. The constructor fills the player record and the text table and starts recording module
 * switches, before the constructor body of a derived fixture runs, so that body can change values
 * set here. Tests then set the variables, pictures or mails they need and call module() or
 * window(), which both settle the stage before returning. What the screens ask of the scene is
 * read back from the bridges list.
 */
#pragma once
// The friend fixture (a main stage with tables, requests caught with their reply routines, prompts
// recorded) with the player hub's texts, a player of level 25 in a guild, and helpers that fill the three
// mail lists and open the hub's screens.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/loader/AssetManage.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::user::testing {

// Tests derive from this class and not from the friend fixture when they need the hub's texts. The
// constructor changes the model behind view::services(), the same one the screens under test read.
class UserFixture : public view::friends::testing::FriendFixture {
 protected:
  UserFixture() {
    // user() gives a handle on the shared record, so values set through this local are seen by
    // later calls of user(). The rename test, for example, starts from these 300 ingots and ends
    // with 12 after a charge of 288.
    auto user = view::services().info().user();
    user.setId(20001);
    user.setLevel(25);
    user.setNick("Cloud");
    user.setName("Cloud");
    user.setRmb(300);
    // The tests compare what is on screen with these short strings, so changing one can break a
    // test far from here. Entries that are a bare %s show the filled value alone: the invitation's
    // result line GGS90003 reads just "accepted".
    useTexts({{"GGM00001", "All"}, {"GGM00002", "Friends"}, {"GGM00003", "Fights"}, {"GGM10001", "System"},
              {"GGM10002", "Friend"}, {"GGM10003", "Fight"}, {"GGM30001", "Claim"}, {"GGM30002", "Reply"},
              {"GGM30003", "Accept"}, {"GGM30004", "Duel"}, {"GGM30005", "Claim"}, {"GGM40001", "%s"},
              {"GGM40002", "%s(%s) asks"}, {"GGM40003", "%s(%s) friend Lv%s"}, {"GGM40004", "%s(%s) challenges"},
              {"GGM40005", "%s(%s) fought"}, {"GGM40006", "%s(%s) gift"}, {"GGM40007", "%s(%s): %s"},
              {"GGM40008", "compensation"}, {"GGM40011", "event %s"}, {"GGM40012", "rank %s"},
              {"GGM40013", "fix %s"}, {"GGM20001", "%sd"}, {"GGM20002", "%sh"}, {"GGM20003", "%sm"},
              {"GGM20004", "now"}, {"GGM10007", "Reply"}, {"GGM10008", "Type"}, {"GZE01013", "hint"},
              {"GGTIP0017", "sent"}, {"GGTIP0012", "added"}, {"GGTIP0011", "failed"}, {"GZA00107", "Settings"},
              {"GZA00108", "Music"}, {"GZA00109", "Sound"}, {"GZA10129", "Effects"}, {"GZA00135", "Push"},
              {"GZA10125", "Program"}, {"GZA10126", "%s"}, {"GZA10127", "Data"}, {"GZA10128", "%s"},
              {"GVYTI0001", "%s"}, {"GZA00052", "Info"}, {"GZA00156", "no guild"}, {"GZA00057", "full"},
              {"GZA00062", "full"}, {"GWD004025", "Close"}, {"GZA10042", "Rename"}, {"GZA00022", "Guild"},
              {"GZA00040", "TopUp"}, {"GZA00041", "Draw"}, {"GZA00046", "Buy"}, {"GGC20001", "Rename"},
              {"GGC20002", "OK"}, {"GGC20003", "%s"}, {"GGC20004", "type a name"}, {"GGC20005", "same"},
              {"GGC20006", "bad"}, {"GGC20007", "chars"}, {"GGC20008", "empty"}, {"GGI70009", "Note"},
              {"GGQ50004", "OK"}, {"GLEW0002", "Note"}, {"GLEW0003", "OK"}, {"GZD00007", "Cancel"},
              {"GGTIP0027", "renamed"}, {"GZA00101", "Album"}, {"GZA00102", "Bag"}, {"GZA00103", "Guides"},
              {"GZA00104", "Notices"}, {"GZA00105", "Account"}, {"GZA00106", "Settings"}, {"GZA00250", "Forum"},
              {"GZA00251", "Service"}, {"GZA00253", "Invite"}, {"GZA00252", "Logout"}, {"SWG00001", "Service"},
              {"SWG00002", "Login"}, {"SWG00003", "Switch"}, {"SWG00004", "Quit"}, {"SWG00005", "Contact"},
              {"SWG00006", "Query"}, {"GZD00009", "OK"}, {"GGS90001", "Invite"}, {"GGS90002", "Type the code"},
              {"GGS90003", "%s"}, {"GGS90004", "%s"}, {"GGSreturnStill", "not sent"}, {"GGSreturn1", "accepted"},
              {"GGSreturn0", "unknown"}, {"GGSreturnNetError", "network"}, {"GZA00100", "Guides"},
              {"GGG00001", "%s"}, {"GZA01100", "%s"}, {"GGG00002", "%s"}, {"GGN60004", "wait"},
              {"GGN50001", "%s"}, {"GGN50002", "%s"}, {"GGN50003", "%s"}, {"GGN60001", "none"},
              {"GGN60002", "nothing"}, {"GGN60003", "-"}, {"GUH00002", "notices failed"}, {"GZA00020", "Guild"}, {"GZA00021", "%s"}, {"GZA00018", "Name"},
              {"GZA00019", "%s"}, {"GZA00034", "Ingots"}, {"GZA00035", "%s"}, {"GZA00047", "Energy"}, {"GZA00049", "Refill"}});
    for (const char* key : {"场景.切换模块"}) {
      // The key is copied into a string of its own, which the listener captures by value, because
      // the listener is called long after this loop has ended.
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        // A call is recorded as the key, a colon and its first argument, so a switch to
        // view_setPanel becomes "场景.切换模块:view_setPanel". Without arguments, or when the first is
        // not a string, the key stands alone.
        bridges.push_back(a.empty() || !a[0].isString() ? k : k + ":" + a[0].toString());
        return rt::Value();
      })).release();
    }
  }

  // A message appended to the list of its kind, as the mail poll leaves it.
  model::MessageModel mail(uint32_t id, uint32_t kind, uint32_t sender = 0, const std::string& msg = "",
                           uint32_t age = 30, int32_t done = 0) {
    model::MessageModel m(rt::Object::create());
    m.setMessage_id(id);
    m.setMessage_type(kind);
    m.setSender_id(sender);
    // Sender 0 stands for no sender and leaves the name empty. Another id makes a name from the
    // number, so 20002 becomes P20002.
    m.setSender_name(sender ? "P" + std::to_string(sender) : "");
    m.setMsg(msg);
    // The age is stored as the send time just as it is passed; no clock is read, so a mail's age
    // does not depend on when the test runs.
    m.setSend_time(age);
    m.setFinshState(done);
    m.setHead_id(1001);
    m.setCaptain_card_lv(3);
    auto info = view::services().info();
    // Kinds 2, 3 and 7 go to the friend list, and 4 and 5 to the fight list. The system list takes
    // whatever is left, so a kind unknown here, such as 99, lands there without an error.
    if (kind == 2 || kind == 3 || kind == 7) info.friMessageList().addItem(m);
    else if (kind == 4 || kind == 5) info.pvpMessageList().addItem(m);
    else info.sysMessageList().addItem(m);
    return m;
  }

  // Switches the stage to the module, lets it settle and then looks its object up by the same
  // name, since the switch itself hands nothing back here. Calling it again for a module opened
  // earlier is how a test returns to it. Callers check the result for null before using it.
  template <typename T>
  std::shared_ptr<T> module(const std::string& item) {
    switchTo(item);
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj(item).template nativeRef<T>();
  }
  // Opens a window by pushing it, and takes the object from the push itself instead of looking it
  // up by name. The result is null when the pushed object is not a T, so a wrong type shows up at
  // the caller's null check.
  template <typename T>
  std::shared_ptr<T> window(const std::string& item) {
    auto w = std::dynamic_pointer_cast<T>(push(item));
    settle();
    return w;
  }
};

}  // namespace view::user::testing
