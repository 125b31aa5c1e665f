#pragma once
// rt::Xml: an XML value as text, with the flavour it came as: a legacy XMLDocument (AMF3 marker 0x07) or an
// E4X XML value (marker 0x0B). Parsing into a walkable tree is XmlReader's job. Always held by
// std::shared_ptr.

#include <memory>
#include <string>

namespace rt {

class Xml {
 public:
  enum class Flavor : uint8_t { Document, E4x };

  static std::shared_ptr<Xml> create(std::string text, Flavor flavor = Flavor::E4x) {
    return std::make_shared<Xml>(std::move(text), flavor);
  }

  Xml(std::string text, Flavor flavor) : text_(std::move(text)), flavor_(flavor) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Flavor flavor() const { return flavor_; }
  // True for the legacy XMLDocument flavour.
  bool isDocument() const { return flavor_ == Flavor::Document; }

  std::shared_ptr<Xml> clone() const { return create(text_, flavor_); }

 private:
  std::string text_;
  Flavor flavor_;
};

}  // namespace rt
