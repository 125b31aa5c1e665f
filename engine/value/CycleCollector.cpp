#include "engine/value/CycleCollector.h"

#include <memory>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"

namespace rt {
namespace internal {

namespace {

// Where every container links itself in and out: plain data, set before anything runs and never torn down,
// so linking checks no guard, even for a container freed at exit after the collector's lists.
struct Links {
  CycleNode* head = nullptr;
  size_t count = 0;
};
constinit Links links;

struct NodeList {
  bool collecting = false;
  // A pass's working lists, their room kept for the next pass (one runs every few seconds).
  std::vector<CycleNode*> work;
  std::vector<CycleNode*> emptying;
};

NodeList& nodes() {
  static NodeList list;
  return list;
}

}  // namespace

CycleNode::CycleNode(Kind kind) noexcept : kind_(kind) { link(); }

CycleNode::CycleNode(const CycleNode& other) noexcept : kind_(other.kind_) { link(); }

CycleNode::~CycleNode() { unlinkCycleNode(); }

void CycleNode::link() noexcept {
  next_ = links.head;
  if (next_) next_->prev_ = this;
  links.head = this;
  ++links.count;
  linked_ = true;
}

void CycleNode::unlinkCycleNode() noexcept {
  if (!linked_) return;
  if (prev_) prev_->next_ = next_;
  else links.head = next_;
  if (next_) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
  --links.count;
  linked_ = false;
}

class CycleCollector {
 public:
  static size_t run();

 private:
  static CycleNode* nodeOf(const Value& v) {
    if (Object* o = v.asObject()) return o;
    if (Array* a = v.asArray()) return a;
    if (Dictionary* d = v.asDictionary()) return d;
    return nullptr;
  }

  // Calls f(node) for every container this one holds a shared reference to.
  template <typename F>
  static void forEachChild(CycleNode* node, F&& f) {
    auto value = [&](const Value& v) {
      if (CycleNode* child = nodeOf(v)) f(child);
    };
    switch (node->kind_) {
      case CycleNode::Kind::Object:
        for (const Value& item : static_cast<Object*>(node)->entries_.values_) value(item);
        break;
      case CycleNode::Kind::Array: {
        auto* array = static_cast<Array*>(node);
        for (const Value& item : array->items_) value(item);
        if (array->associative_) f(array->associative_.get());
        break;
      }
      case CycleNode::Kind::Dictionary:
        for (const auto& slot : static_cast<Dictionary*>(node)->slots_) {
          value(slot.key);
          value(slot.value);
        }
        break;
    }
  }

  static long holders(CycleNode* node) {
    switch (node->kind_) {
      case CycleNode::Kind::Object: return static_cast<Object*>(node)->weak_from_this().use_count();
      case CycleNode::Kind::Array: return static_cast<Array*>(node)->weak_from_this().use_count();
      case CycleNode::Kind::Dictionary: return static_cast<Dictionary*>(node)->weak_from_this().use_count();
    }
    return 0;
  }

  static std::shared_ptr<void> share(CycleNode* node) {
    switch (node->kind_) {
      case CycleNode::Kind::Object: return static_cast<Object*>(node)->shared_from_this();
      case CycleNode::Kind::Array: return static_cast<Array*>(node)->shared_from_this();
      case CycleNode::Kind::Dictionary: return static_cast<Dictionary*>(node)->shared_from_this();
    }
    return nullptr;
  }

  static void empty(CycleNode* node) {
    switch (node->kind_) {
      case CycleNode::Kind::Object: static_cast<Object*>(node)->clear(); break;
      case CycleNode::Kind::Array: {
        auto* array = static_cast<Array*>(node);
        array->clear();
        array->associative_.reset();
        break;
      }
      case CycleNode::Kind::Dictionary: static_cast<Dictionary*>(node)->clear(); break;
    }
  }
};

size_t CycleCollector::run() {
  NodeList& list = nodes();
  if (list.collecting) return 0;
  list.collecting = true;

  for (CycleNode* n = links.head; n; n = n->next_) {
    n->internalRefs_ = 0;
    n->reachable_ = false;
  }
  for (CycleNode* n = links.head; n; n = n->next_) forEachChild(n, [](CycleNode* child) { ++child->internalRefs_; });

  // Roots: containers with holders the containers' values do not account for (or none that share them).
  std::vector<CycleNode*>& work = list.work;
  work.clear();
  for (CycleNode* n = links.head; n; n = n->next_) {
    const long count = holders(n);
    if (count == 0 || count > static_cast<long>(n->internalRefs_)) {
      n->reachable_ = true;
      work.push_back(n);
    }
  }
  while (!work.empty()) {
    CycleNode* n = work.back();
    work.pop_back();
    forEachChild(n, [&](CycleNode* child) {
      if (!child->reachable_) {
        child->reachable_ = true;
        work.push_back(child);
      }
    });
  }

  // Hold the garbage while emptying it, so nothing is freed under the walk; freeing happens at the end.
  std::vector<CycleNode*>& emptying = list.emptying;
  emptying.clear();
  for (CycleNode* n = links.head; n; n = n->next_)
    if (!n->reachable_) emptying.push_back(n);
  if (emptying.empty()) {
    list.collecting = false;
    return 0;
  }
  std::vector<std::shared_ptr<void>> garbage;
  garbage.reserve(emptying.size());
  for (CycleNode* n : emptying) garbage.push_back(share(n));
  for (CycleNode* n : emptying) empty(n);
  emptying.clear();  // the nodes go with the garbage
  const size_t freed = garbage.size();
  garbage.clear();

  list.collecting = false;
  return freed;
}

}  // namespace internal

size_t collectCycles() { return internal::CycleCollector::run(); }

size_t liveContainerCount() { return internal::links.count; }

}  // namespace rt
