#pragma once
// The decoder's traits table: each traits an object of the input names, and what the objects read on them
// share (their class name and keys) with the next ones.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Amf3Reader.h"
#include "engine/value/Object.h"

namespace rt {

struct Amf3Reader::Traits {
  std::string className;
  // Views into the input, which outlives the reader.
  std::vector<std::string_view> sealed;
  bool dynamic = false;
  bool externalizable = false;
  // No sealed name repeats, so the sealed members go in on the shape below without a search.
  bool sealedUnique = true;
  // The class name and sealed names, shared by every object of these traits; null for anonymous ones.
  Object::ShapeRef shape;
  // Per depth, the shape of the last dynamic object of these traits read there: the next one there starts
  // on it, and while its keys follow that shape's names they are shared, not copied or searched. By depth,
  // as a row and the record nested in it share the anonymous traits.
  struct Last {
    size_t depth = 0;
    Object::ShapeRef shape;
    // Members of that object: the room the next one starts with.
    size_t count = 0;
    // Its member names as the input spelled them, while they match the shape's names one for one: a
    // key that is the same string reference is the same name, without comparing the text.
    std::vector<std::string_view> spelled;
  };
  // Each in a block of its own, so it stays where it is while more are added.
  std::vector<std::unique_ptr<Last>> last;
  Last& lastAt(size_t depth) {
    for (const auto& l : last)
      if (l->depth == depth) return *l;
    return *last.emplace_back(std::make_unique<Last>(
        Last{depth, shape, sealed.size(), sealedUnique ? sealed : std::vector<std::string_view>{}}));
  }
};

}  // namespace rt
