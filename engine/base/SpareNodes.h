#pragma once
// Entries of a node-based map (std::map, std::unordered_map) kept after they leave it, so that an entry
// made later takes one's storage instead of an allocation. For maps whose keys come and go all the time
// (the times of a timeline, the objects on a stage).
//
// EXAMPLE:
//   rt::SpareNodes<std::map<uint32_t, std::vector<rt::Function>>, 16> spare;
//   auto it = spare.at(points, 300);                   // the entry of 300, made from a spare one if new
//   it->second.push_back(call);
//   auto done = points.extract(points.begin());
//   done.mapped().clear();
//   spare.keep(std::move(done));

#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

template <typename Map, size_t Kept>
class SpareNodes {
 public:
  using Node = typename Map::node_type;

  // The entry of `key`: the one in `map`, else a new one; one made from a spare holds the value it was kept
  // with (clear it before keep(): a cleared list keeps its room).
  typename Map::iterator at(Map& map, const typename Map::key_type& key) {
    if (auto it = map.find(key); it != map.end()) return it;
    if (nodes_.empty()) return map.try_emplace(key).first;
    Node node = std::move(nodes_.back());
    nodes_.pop_back();
    node.key() = key;
    return map.insert(std::move(node)).position;
  }
  // Keeps an entry taken out of its map (an empty handle is ignored); beyond `Kept` it is freed.
  void keep(Node&& node) {
    if (node && nodes_.size() < Kept) nodes_.push_back(std::move(node));
  }

 private:
  std::vector<Node> nodes_;
};

}  // namespace rt
