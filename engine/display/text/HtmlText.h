#pragma once
// HtmlText: the safe markup subset of a text field's htmlText, read into a TextContent and written back.
//
// Read: <b> <i> <u>, <font face size color letterspacing kerning> (size may be relative, "+2"),
// <p align>, <br>, <li>, <textformat leading indent blockindent leftmargin rightmargin>, and <a href target>
// whose href is kept only for "event:", "http:" and "https:" links. <script> and <style> are dropped with
// their content; every other tag is dropped and its content kept. Entities: &lt; &gt; &amp; &quot; &apos;
// &nbsp; and numeric ones. A '<' or '&' that starts nothing well formed stays as text. Nothing is executed.
// Without multiline, <br> and paragraph ends do not break the line, as the platform behaves.

#include <string>
#include <string_view>

#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextFormat.h"

namespace rt {

class HtmlText {
 public:
  struct Options {
    bool multiline = false;
    bool condenseWhite = false;  ///< Collapse runs of white space (line breaks included) to one space.
  };

  // The characters and formats of `html`, starting from `base` (the field's default format).
  static TextContent parse(std::string_view html, const TextFormat& base, const Options& options);
  // Markup in the platform's upper-case form (<P ALIGN="LEFT"><FONT FACE=...>), one <P> per paragraph.
  static std::string generate(const TextContent& content, const TextFormat& base);
  // `text` with & < > " ' replaced by entities, for texts filled into markup from outside.
  static std::string escape(std::string_view text);
  // True when `href` may become a link: "event:", "http://" or "https://" (case-insensitive, after blanks).
  static bool isSafeLink(std::string_view href);
};

}  // namespace rt
