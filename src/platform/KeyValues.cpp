/*
 * Parses KeyValues text into a tree of entries and looks entries up by name. A tokenizer turns the
 * text into names, values and braces, skipping blanks, // comments and bracketed conditions.
 * readEntries recurses once per block and appends each entry to its parent only when it is whole.
 * At the first malformed token it stops with a reason, which parseKeyValues turns into a failure.
 */
#include "platform/KeyValues.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace tavrix::platform {

const KeyValuesEntry* KeyValuesEntry::child(std::string_view childName) const {
    for (const KeyValuesEntry& entry : children) {
        // The first match wins, so a later entry with the same name cannot be reached by name.
        if (equalsIgnoringCase(entry.name, childName))
            return &entry;
    }
    return nullptr;
}

const KeyValuesEntry* KeyValuesEntry::find(std::initializer_list<std::string_view> path) const {
    return find(std::vector<std::string_view>(path));
}

const KeyValuesEntry* KeyValuesEntry::find(const std::vector<std::string_view>& path) const {
    // An empty path gives this entry itself.
    const KeyValuesEntry* entry = this;
    for (std::string_view name : path) {
        entry = entry->child(name);
        if (!entry)
            return nullptr;
    }
    return entry;
}

namespace {

enum class TokenKind { Text, Open, Close, End, Broken };

struct Token {
    TokenKind kind;
    std::string text;
};

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) // a UTF-8 byte order mark
            pos_ = 3;
    }

    // The next token; conditions such as [$WIN32] are skipped.
    Token next() {
        for (;;) {
            skipBlanksAndComments();
            if (pos_ >= text_.size())
                return {TokenKind::End, {}};
            const char c = text_[pos_];
            if (c == '{' || c == '}') {
                ++pos_;
                return {c == '{' ? TokenKind::Open : TokenKind::Close, {}};
            }
            if (c == '"')
                return quoted();
            // Any other character starts an unquoted token, which takes at least that one
            // character.
            if (c != '[')
                return unquoted();
            // Only a '[' at a token's start opens a condition, which is skipped through the next
            // ']'. A '[' inside an unquoted token stays part of it.
            const auto end = text_.find(']', pos_);
            if (end == std::string_view::npos)
                return {TokenKind::Broken, {}};
            pos_ = end + 1;
        }
    }

private:
    void skipBlanksAndComments() {
        while (pos_ < text_.size()) {
            if (isBlank(text_[pos_])) {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                const auto end = text_.find('\n', pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    Token quoted() {
        std::string value;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return {TokenKind::Text, std::move(value)};
            }
            if (c == '\\' && pos_ + 1 < text_.size() &&
                (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
                ++pos_;
            value += text_[pos_];
        }
        return {TokenKind::Broken, {}}; // the closing quote is missing
    }

    Token unquoted() {
        const std::size_t start = pos_;
        // Stops before a quote or brace without consuming it, so ab"c" reads as ab followed by the
        // quoted c.
        while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '"' &&
               text_[pos_] != '{' && text_[pos_] != '}')
            ++pos_;
        return {TokenKind::Text, std::string(text_.substr(start, pos_ - start))};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Why a text is not KeyValues: in English, and its text's key in the language file's section
// READERS.
struct Malformed {
    const char* english;
    const char* key;
};
constexpr Malformed kNotClosed{"a block is not closed", "KeyValuesNotClosed"};
constexpr Malformed kStrayBrace{"a closing brace has no block", "KeyValuesStrayBrace"};
constexpr Malformed kBroken{"a quoted text or a condition is not closed", "KeyValuesOpenQuote"};
constexpr Malformed kNoName{"a block has no name", "KeyValuesNoName"};
constexpr Malformed kTooDeep{"its blocks are nested too deeply", "KeyValuesTooDeep"};
constexpr Malformed kNoValue{"a name has no value", "KeyValuesNoValue"};

// Reads entries into block until its closing brace (or the end of the text at the top level);
// why the text is malformed, or null.
const Malformed* readEntries(Tokenizer& tokens, KeyValuesEntry& block, int depth) {
    const bool topLevel = depth == 0;
    for (;;) {
        Token name = tokens.next();
        // At the top level the text may end between any two entries; inside a block the end means
        // its brace is missing.
        if (name.kind == TokenKind::End)
            return topLevel ? nullptr : &kNotClosed;
        // A closing brace ends this block and returns to the parent's loop. At the top level there
        // is no block for it to close.
        if (name.kind == TokenKind::Close)
            return topLevel ? &kStrayBrace : nullptr;
        if (name.kind == TokenKind::Broken)
            return &kBroken;
        // Only an opening brace is left here, as when { stands where a name should.
        if (name.kind != TokenKind::Text)
            return &kNoName;

        KeyValuesEntry entry;
        entry.name = std::move(name.text);
        Token value = tokens.next();
        if (value.kind == TokenKind::Text) {
            entry.value = std::move(value.text);
        } else if (value.kind == TokenKind::Open) {
            entry.isBlock = true;
            // The root is depth 0, so blocks nested 64 deep are read and a 65th level is refused.
            if (depth + 1 > kMaxKeyValuesDepth)
                return &kTooDeep;
            if (const Malformed* broken = readEntries(tokens, entry, depth + 1))
                return broken;
        } else {
            // The end of the text, or a closing brace right after a name, leaves that name without
            // a value.
            return value.kind == TokenKind::Broken ? &kBroken : &kNoValue;
        }
        block.children.push_back(std::move(entry));
    }
}

} // namespace

Result<KeyValuesEntry> parseKeyValues(std::string_view text) {
    Tokenizer tokens(text);
    KeyValuesEntry root;
    root.isBlock = true;
    // The failure carries no file name and no system error; readKeyValuesFile fills in the path.
    if (const Malformed* broken = readEntries(tokens, root, 0))
        return Failure{"", std::string("is not a KeyValues file: ") + broken->english, 0,
                       ReasonKey{"READERS", broken->key, {}}};
    return root;
}

} // namespace tavrix::platform
