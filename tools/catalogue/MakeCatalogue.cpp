// Writes the English catalogue of the interface's texts as C++ source, at build time, from
// the translators' file (resources/translations/tarvel_en.ts, the file Qt Linguist and
// scripts/update-translations keep):
//   tarvel-catalogue TS_FILE OUTPUT_CPP
// Every message with a translation becomes one {context, source, translation} row of
// tarvel::kEnglishCatalogue (messages/Translate.h), sorted by context and source byte by byte.
// Messages without translation text, and those the file marks vanished or obsolete, are left
// out: their Chinese source is shown. Plain C++ without Qt, so that the library it is built
// into needs none.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Message {
  std::string context, source, translation;
};

// The text of XML character data with its entity and character references resolved.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    if (end == std::string::npos) throw std::runtime_error("unterminated reference: " + text.substr(i, 20));
    const std::string name = text.substr(i + 1, end - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (!name.empty() && name[0] == '#') {
      const unsigned long c = name.size() > 1 && name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16)
                                                                : std::stoul(name.substr(1), nullptr, 10);
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6), out += static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12), out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | c >> 18), out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
      }
    } else {
      throw std::runtime_error("unknown entity &" + name + ";");
    }
    i = end;
  }
  return out;
}

// The first element <tag ...>...</tag> in text[from, to): its attributes and content, or false.
bool Element(const std::string& text, const std::string& tag, std::size_t from, std::size_t to,
             std::string& attributes, std::string& content, std::size_t* after = nullptr) {
  std::size_t open = from;
  for (;;) {
    open = text.find("<" + tag, open);
    if (open == std::string::npos || open >= to) return false;
    const char next = text[open + 1 + tag.size()];
    if (next == '>' || next == ' ' || next == '/') break;
    ++open;
  }
  const std::size_t close = text.find('>', open);
  attributes = text.substr(open + 1 + tag.size(), close - open - 1 - tag.size());
  if (!attributes.empty() && attributes.back() == '/') {  // <tag/>
    content.clear();
    if (after) *after = close + 1;
    return true;
  }
  const std::size_t end = text.find("</" + tag + ">", close);
  if (end == std::string::npos || end > to) throw std::runtime_error("unterminated <" + tag + ">");
  content = text.substr(close + 1, end - close - 1);
  if (after) *after = end + tag.size() + 3;
  return true;
}

std::vector<Message> ReadMessages(const std::string& ts) {
  std::vector<Message> messages;
  std::size_t at = 0;
  std::string attributes, context;
  while (Element(ts, "context", at, ts.size(), attributes, context, &at)) {
    std::string nameText;
    if (!Element(context, "name", 0, context.size(), attributes, nameText))
      throw std::runtime_error("a context without a name");
    const std::string name = Unescape(nameText);
    std::size_t m = 0;
    std::string message;
    while (Element(context, "message", m, context.size(), attributes, message, &m)) {
      if (attributes.find("numerus=\"yes\"") != std::string::npos)
        throw std::runtime_error("plural messages are not supported");
      std::string source, translation, comment;
      if (!Element(message, "source", 0, message.size(), attributes, source))
        throw std::runtime_error("a message without a source in " + name);
      if (Element(message, "comment", 0, message.size(), attributes, comment))
        throw std::runtime_error("disambiguated messages are not supported: " + source);
      if (!Element(message, "translation", 0, message.size(), attributes, translation)) continue;
      if (attributes.find("vanished") != std::string::npos || attributes.find("obsolete") != std::string::npos) continue;
      if (translation.empty()) continue;
      messages.push_back({name, Unescape(source), Unescape(translation)});
    }
  }
  return messages;
}

// A C++ string literal of the bytes; bytes outside printable ASCII as three-digit octal
// escapes, which never take in the character after them.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c >= 0x7F || c == '?') {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tarvel-catalogue TS_FILE OUTPUT_CPP\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Message> messages = ReadMessages(text.str());
    std::sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) {
      return std::tie(a.context, a.source) < std::tie(b.context, b.source);
    });
    for (std::size_t i = 1; i < messages.size(); ++i)
      if (messages[i].context == messages[i - 1].context && messages[i].source == messages[i - 1].source)
        throw std::runtime_error("a message twice in " + messages[i].context + ": " + messages[i].source);
    std::string out = "// Generated by tarvel-catalogue from resources/translations/tarvel_en.ts.\n"
                      "#include \"messages/Translate.h\"\n\nnamespace tarvel {\n\n"
                      "extern const CatalogueEntry kEnglishCatalogue[];\n"
                      "const CatalogueEntry kEnglishCatalogue[] = {\n";
    for (const Message& m : messages)
      out += "    {" + Literal(m.context) + ", " + Literal(m.source) + ",\n     " + Literal(m.translation) + "},\n";
    out += "    {nullptr, nullptr, nullptr},\n};\n\n"
           "extern const std::size_t kEnglishCatalogueSize;\n"
           "const std::size_t kEnglishCatalogueSize = " + std::to_string(messages.size()) + ";\n\n}  // namespace tarvel\n";
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out;
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvel-catalogue: %s\n", e.what());
    return 1;
  }
  return 0;
}
