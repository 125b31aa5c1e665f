/*
 * Keeps the field list of a model class and makes records from it. The constructor builds a name
 * index over the fields, freshDefault picks a value by field type, and freshRecord applies it to
 * each field, descending into nested classes. defaultObject works differently: it holds one shared
 * record and resets it on each later call instead of making a new one.
 */
#include "game/model/ModelClass.h"

namespace model {

ModelClass::ModelClass(std::string name, std::string defaultBridge, std::string defaultGroup,
                       std::vector<std::string> keyList, std::vector<ModelField> fields)
    : name_(std::move(name)),
      defaultBridge_(std::move(defaultBridge)),
      defaultGroup_(std::move(defaultGroup)),
      keyList_(std::move(keyList)),
      fields_(std::move(fields)) {
  // The index keys are views into the names inside fields_, so fields_ must be in place before
  // this loop and must not change afterwards. With a duplicate name the first field wins, since
  // emplace does not overwrite.
  for (size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].name, i);
}

const ModelField* ModelClass::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &fields_[it->second];
}

rt::Value ModelClass::freshDefault(const ModelField& f) const {
  switch (f.type) {
    case FieldType::Array:
    case FieldType::List: return rt::Array::create();
    case FieldType::Object: return rt::Object::create();
    // This recurses through the nested class, so a chain of record classes must not lead back to
    // itself.
    case FieldType::Record: return f.nested().freshRecord();
    case FieldType::U32:
    case FieldType::I32:
    case FieldType::Real:
    case FieldType::Text:
    case FieldType::Bool: return f.scalarDefault;
  }
  return f.scalarDefault;
}

std::shared_ptr<rt::Object> ModelClass::newRecord() const {
  // The last record is held weakly and so is not kept alive from here; once it is gone, the next
  // one starts from a plain empty object.
  const auto last = lastMade_.lock();
  auto o = last ? rt::Object::createLike(*last) : rt::Object::create();
  lastMade_ = o;
  return o;
}

std::shared_ptr<rt::Object> ModelClass::freshRecord() const {
  auto o = newRecord();
  o->reserve(fields_.size());
  for (const auto& f : fields_) o->set(f.name, freshDefault(f));
  return o;
}

const std::shared_ptr<rt::Object>& ModelClass::defaultObject() const {
  if (!default_) {
    default_ = freshRecord();
    return default_;
  }
  // Callers may still hold the record from an earlier call, so they see this reset too. Keys that
  // are not fields of the class are left alone.
  for (const auto& f : fields_) {
    rt::Value* v = default_->find(f.name);
    if (f.type == FieldType::Array || f.type == FieldType::List) {
      if (v && v->asArray()) v->asArray()->clear();
      else default_->set(f.name, rt::Array::create());
    } else if (f.type == FieldType::Object) {
      if (v && v->asObject()) v->asObject()->clear();
      else default_->set(f.name, rt::Object::create());
    } else if (f.type == FieldType::Record) {
      // Reset in place: the nested default record keeps its identity.
      auto fresh = f.nested().freshRecord();
      if (v && v->asObject()) {
        rt::Object* nested = v->asObject();
        // Clearing first drops keys the nested class does not define. Containers inside the nested
        // record are replaced by the fresh ones; only the nested record itself stays the same
        // object.
        nested->clear();
        for (const auto& [k, item] : fresh->entries()) nested->set(k, item);
      } else {
        default_->set(f.name, fresh);
      }
    } else if (!v || !v->strictEquals(f.scalarDefault)) {
      default_->set(f.name, f.scalarDefault);
    }
  }
  return default_;
}

}  // namespace model
