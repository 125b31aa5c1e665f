#include "lib/file/SoftHolder.h"

#include <utility>

#include "engine/display/BitmapData.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/WeakValue.h"
#include "lib/file/GFileError.h"
#include "lib/file/GListBase.h"
#include "lib/file/SoftCache.h"

namespace lib {

void SoftHolder::set(const rt::Value& value) {
  if (value.isNullish()) {
    clear();
    return;
  }
  if (!value.isReference() || value.isFunction())
    throw HolderError("vars必须是一个对象的引用,不能是一个值!");
  std::shared_ptr<void> ref = frame::identityOf(value);
  std::shared_ptr<void> previous = identity_.lock();
  if (ref == previous) {
    SoftCache::touch(ref.get());
    return;
  }
  if (!weak_) weak_ = DictValue::instance();
  weak_->setValue(value);
  identity_ = ref;
  SoftCache::keep(std::move(ref), estimateBytes(value));
  // The object replaced can no longer be handed out from here; kept, it would only take the budget.
  if (previous) SoftCache::forget(previous.get());
}

rt::Value SoftHolder::get() const {
  std::shared_ptr<void> ref = identity_.lock();
  if (!ref) return rt::Value::null();
  SoftCache::touch(ref.get());
  return weak_ ? weak_->value() : rt::Value::null();
}

void SoftHolder::clear() {
  std::shared_ptr<void> held = identity_.lock();
  if (weak_) DictValue::recover(std::exchange(weak_, nullptr));
  identity_.reset();
  // An object let go (moved to a strong holder, or a bitmap whose pixels were freed) is not kept for this
  // holder any longer: counted in the budget, it would push out objects that can still be handed out.
  if (held) SoftCache::forget(held.get());
}

void SoftHolder::recount() {
  std::shared_ptr<void> ref = identity_.lock();
  if (!ref || !weak_) return;
  SoftCache::keep(std::move(ref), estimateBytes(weak_->value()));
}

size_t SoftHolder::estimateBytes(const rt::Value& value) {
  if (const rt::ByteArray* b = value.asByteArray()) return b->length() + 64;
  if (auto* list = value.asNative<GListBase>()) {
    // A package's list (a movie) is worth what its entries hold: the frames' pictures.
    size_t bytes = 256;
    for (const auto& child : list->list())
      if (child) bytes += estimateBytes(child->obj());
    return bytes;
  }
  if (const auto* bd = value.asNative<rt::BitmapData>())
    return static_cast<size_t>(bd->width()) * static_cast<size_t>(bd->height()) * 4 + 64;
  if (const rt::Object* o = value.asObject()) {
    // Bytes or pixels in a member (an icon record's pixels) are most of such an object.
    size_t bytes = 64 + o->size() * 64;
    for (const auto& [key, member] : o->entries())
      if (member.asByteArray() || member.asNative<rt::BitmapData>()) bytes += estimateBytes(member);
    return bytes;
  }
  if (const rt::Array* a = value.asArray()) return 64 + a->size() * 32;
  return 256;
}

}  // namespace lib
