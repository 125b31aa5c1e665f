#pragma once
// Reads the asset list (config/assets.xml) into a team: one download per `file` element, in document
// order, each with the named assets of its `item` elements. The team is started once the list is read;
// a list that cannot be fetched or parsed fails the team, so its waiters hear of it.

#include <memory>
#include <string>

namespace rt {
class XmlNode;
}

namespace frame {

class MuroFrame;
class Team;
class Item;

// The text without a leading UTF-8 byte-order mark.
std::string stripByteOrderMark(const std::string& text);

class LoadXMLConfig : public std::enable_shared_from_this<LoadXMLConfig> {
 public:
  LoadXMLConfig(MuroFrame& frame, const std::string& teamName);

  const std::shared_ptr<Team>& team() const { return team_; }
  void loadXML(const std::string& url);
  // Adds the list's files to the team and starts it.
  void readList(const rt::XmlNode& root);

 private:
  void listLoaded(const std::string& url);
  void listFailed(const std::string& why);

  MuroFrame& frame_;
  std::shared_ptr<Team> team_;
  std::shared_ptr<Item> list_;
};

}  // namespace frame
