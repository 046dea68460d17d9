#include "project/edition_compare.h"

#include "app/driver.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "pages/edition_changes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif

namespace daimo::project {
namespace {

bool isResultField(const Page& page, const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).isResult() && page.onPage(c);
}

std::string captionOf(const Node& n) {
    if (n.type == Node::Literal) return n.literal;
    if (n.type == Node::Item && n.control && n.control->kind() == Kind::Label)
        return n.control->caption();
    return {};
}

// Where a caption between two fields ends the first one's unit and starts the second's label.
std::size_t lastSeparator(const std::string& text) {
    std::size_t at = std::string::npos;
    for (const char* sep : {"；", "，", "、", ";", ","}) {
        const std::size_t p = text.rfind(sep);
        if (p != std::string::npos && (at == std::string::npos || p > at))
            at = p + std::string(sep).size();
    }
    return at;
}

std::size_t firstSeparator(const std::string& text) {
    std::size_t at = std::string::npos;
    for (const char* sep : {"；", "，", "、", ";", ","}) at = std::min(at, text.find(sep));
    return at;
}

bool isTextItem(const Node& n) {
    return n.type == Node::Item && n.control && n.control->kind() == Kind::Text;
}

// The caption before each text field of a row (its label) and the one after it (its unit).
void captions(const Node& node,
              std::map<const Control*, std::pair<std::string, std::string>>& out) {
    if (node.type == Node::Row) {
        const auto& items = node.children;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!isTextItem(items[i])) continue;
            auto& [label, unit] = out[items[i].control];
            if (i > 0) {
                label = captionOf(items[i - 1]);
                // After another field the caption begins with that field's unit.
                const std::size_t at = lastSeparator(label);
                if (at != std::string::npos) label = label.substr(at);
                const bool unitOnly = at == std::string::npos
                                          ? label.find('=') == std::string::npos
                                          : label.find_first_not_of(' ') == std::string::npos;
                if (i > 1 && isTextItem(items[i - 2]) && unitOnly) {
                    // A verdict after the value it judges: named by that value.
                    label = out[items[i - 2].control].first;
                    if (!label.empty() && label.back() == '=') label.pop_back();
                    if (!label.empty()) label += "结论";
                }
            }
            if (i + 1 < items.size()) {
                unit = captionOf(items[i + 1]);
                const std::size_t end = firstSeparator(unit);
                if (end != std::string::npos) unit = unit.substr(0, end);
                if (unit == "。") unit.clear();
                // A unit of two pieces: "kN/m" then the superscript sign.
                if (end == std::string::npos && i + 2 < items.size() && !unit.empty() &&
                    items[i + 2].type == Node::Literal && items[i + 2].literal.size() <= 3)
                    unit += items[i + 2].literal;
            }
        }
    }
    for (const Node& child : node.children) captions(child, out);
}

std::vector<std::string> reportLines(const Page& page) {
    std::vector<std::string> lines;
    for (const auto& c : page.controls()) {
        if (!isReportBox(*c) || !page.onPage(*c)) continue;
        const std::string& text = c->text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            start = end + 1;
        }
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string actionControl(const std::string& action) {
    std::string_view name = action;
    for (std::string_view prefix : {"click:", "leave:", "choose:", "type:"}) {
        if (name.substr(0, prefix.size()) == prefix) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    const std::size_t eq = name.find('=');
    if (eq != std::string_view::npos) name = name.substr(0, eq);
    return std::string(name);
}

nlohmann::json messagesJson(const std::vector<Message>& messages) {
    nlohmann::json out = nlohmann::json::array();
    for (const Message& m : messages)
        out.push_back({{"text", m.text},
                       {"title", m.title},
                       {"icon", m.icon == Icon::Critical ? "critical" : "none"}});
    return out;
}

// Display width in the book's monospaced CJK face: wide and full-width characters take two.
std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // The book's face (a CJK monospace) draws the dash full width too.
        const bool wide = cp == 0x2014 || (cp >= 0x1100 && cp <= 0x115F) ||
                          (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                          (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
        width += wide ? 2 : 1;
        i += len;
    }
    return width;
}

std::string padded(const std::string& text, std::size_t width) {
    const std::size_t w = displayWidth(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

} // namespace

std::optional<double> resultNumber(const std::string& text) {
    std::string plain;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            // A group separator stands between digits.
            if (!digit || i + 1 >= text.size() || text[i + 1] < '0' || text[i + 1] > '9')
                return std::nullopt;
            continue;
        }
        digit = c >= '0' && c <= '9';
        plain += c;
    }
    if (plain.empty()) return std::nullopt;
    const char first = plain[0];
    if (!(first == '-' || first == '.' || (first >= '0' && first <= '9'))) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::variant<Comparison, std::string> compareEditions(const std::string& form,
                                                      const Prepare& prepare) {
    auto old = createPage(form);
    auto now = createPage(form);
    if (!old || !now) return "unknown page '" + form + "'";
    Comparison out;
    out.form = old->name();
    out.caption = old->caption();
    if (!now->hasCurrentEdition()) {
        out.comparable = false;
        out.notice =
            "本页尚无现行规范版本，两版均按2002版规范（GB 50010-2002等）计算，无两版对比。";
        return out;
    }
    old->setEdition(Edition::Code2002);
    now->setEdition(Edition::Current);
    for (auto [page, run] : {std::pair{old.get(), &out.run2002}, {now.get(), &out.runCurrent}}) {
        const int restores = page->restores();
        if (auto error = prepare(*page, *run)) return *error;
        run->refused = page->restores() > restores;
        run->messages = page->messages();
        run->report = reportLines(*page);
    }
    const EditionChanges* table = editionChanges(out.form);
    if (table)
        for (const EditionChange& c : table->changes)
            if (c.fields.empty()) out.pageChanges.push_back(c.change);
    std::map<const Control*, std::pair<std::string, std::string>> oldCaptions, nowCaptions;
    captions(old->layout(), oldCaptions);
    captions(now->layout(), nowCaptions);
    // Every result field of either edition, in the page's order.
    for (const auto& c : now->controls()) {
        const Control* o = old->find(c->name());
        const bool inNow = isResultField(*now, *c);
        const bool inOld = o && isResultField(*old, *o);
        if (!inNow && !inOld) continue;
        ComparedField f;
        f.name = c->name();
        const auto& [label, unit] = inNow ? nowCaptions[c.get()] : oldCaptions[o];
        f.label = label.substr(std::min(label.size(), label.find_first_not_of(' ')));
        f.unit = unit;
        if (inOld) f.text2002 = o->text();
        if (inNow) f.textCurrent = c->text();
        f.differs = f.text2002 != f.textCurrent || inOld != inNow;
        const auto a = resultNumber(f.text2002), b = resultNumber(f.textCurrent);
        if (a && b && *a != 0) f.ratio = *b / *a;
        if (table) f.changes = changesOf(*table, f.name);
        out.fields.push_back(std::move(f));
    }
    return out;
}

std::variant<Comparison, std::string> compareActions(
    const std::string& form, const std::vector<std::string>& actions,
    const std::function<std::optional<std::string>(const Page&, const std::string&)>& check) {
    auto probe2002 = createPage(form), probeCurrent = createPage(form);
    if (!probe2002 || !probeCurrent) return "unknown page '" + form + "'";
    probe2002->setEdition(Edition::Code2002);
    probeCurrent->setEdition(Edition::Current);
    return compareEditions(form, [&](Page& page, EditionRun& run) -> std::optional<std::string> {
        const Page& other = page.edition() == Edition::Current ? *probe2002 : *probeCurrent;
        for (const std::string& action : actions) {
            const std::string name = actionControl(action);
            if (!page.find(name) && other.find(name)) {
                run.skipped.push_back(action);
                continue;
            }
            std::optional<std::string> error = check ? check(page, action) : std::nullopt;
            if (!error) error = runAction(page, action);
            if (error) return error;
        }
        return std::nullopt;
    });
}

std::variant<Comparison, std::string> compareInputs(const std::string& form,
                                                    const PageInputs& inputs) {
    const EditionChanges* table = editionChanges(form);
    return compareEditions(form, [&](Page& page, EditionRun& run) -> std::optional<std::string> {
        PageInputs own;
        for (const auto& [name, value] : inputs) {
            if (page.find(name))
                own.emplace(name, value);
            else
                run.skipped.push_back(name);
        }
        if (auto error = restoreInputs(page, own)) return error;
        if (table)
            for (const std::string& button : table->calculate)
                if (auto error = runAction(page, "click:" + button)) return error;
        return std::nullopt;
    });
}

nlohmann::json comparisonJson(const Comparison& c) {
    using nlohmann::json;
    json out;
    out["page"] = c.form;
    out["caption"] = c.caption;
    out["comparable"] = c.comparable;
    if (!c.comparable) {
        out["notice"] = c.notice;
        return out;
    }
    out["editions"] = {{"2002", "2002版规范（GB 50010-2002、GB 50009-2001等）"},
                       {"current", "现行规范（GB 50010-2010、GB 50009-2012等）"}};
    json fields = json::array();
    for (const ComparedField& f : c.fields) {
        json j;
        j["name"] = f.name;
        j["label"] = f.label;
        j["unit"] = f.unit;
        j["2002"] = f.text2002;
        j["current"] = f.textCurrent;
        if (f.ratio) {
            // Four decimals: the figure an engineer reads, and stable across platforms.
            j["ratio"] = std::round(*f.ratio * 10000.0) / 10000.0;
        } else {
            j["ratio"] = nullptr;
        }
        j["differs"] = f.differs;
        j["changes"] = f.changes;
        fields.push_back(std::move(j));
    }
    out["fields"] = fields;
    out["pageChanges"] = c.pageChanges;
    for (const auto& [key, run] : {std::pair{"2002", &c.run2002}, {"current", &c.runCurrent}}) {
        json r;
        r["messages"] = messagesJson(run->messages);
        r["refused"] = run->refused;
        r["skipped"] = run->skipped;
        out["runs"][key] = r;
    }
    return out;
}

Book comparisonBook(const Comparison& c, const BookHeader& header) {
    Book book;
    book.header = header;
    book.program = std::string("岱墨 第四版 ") + DAIMO_VERSION;
    book.caption = c.caption + " — 两版对比";
    book.edition = "2002版规范 与 现行规范 对比";
    if (!c.comparable) {
        book.lines.push_back(c.notice);
        return book;
    }
    // Four aligned columns; the reasons of a row on indented lines below it, so that the
    // table keeps to the width of a page.
    const std::vector<std::string> head = {"项目", "2002版", "现行规范", "比值", "异同"};
    std::vector<std::vector<std::string>> rows;
    for (const ComparedField& f : c.fields) {
        std::string name = f.label.empty() ? f.name : f.label + "（" + f.name + "）";
        if (!f.unit.empty()) name += " " + f.unit;
        rows.push_back({name, f.text2002.empty() ? "—" : f.text2002,
                        f.textCurrent.empty() ? "—" : f.textCurrent,
                        f.ratio ? formatNumber(*f.ratio, 3) : "—", f.differs ? "不同" : "相同"});
    }
    std::vector<std::size_t> widths(4, 0);
    for (std::size_t k = 0; k < 4; ++k) {
        widths[k] = displayWidth(head[k]);
        for (const auto& r : rows) widths[k] = std::max(widths[k], displayWidth(r[k]));
    }
    const auto line = [&](const std::vector<std::string>& r) {
        std::string s;
        for (std::size_t k = 0; k < 4; ++k) s += padded(r[k], widths[k]) + "  ";
        return s + r[4];
    };
    if (!rows.empty()) book.lines.push_back(line(head));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        book.lines.push_back(line(rows[i]));
        for (const std::string& change : c.fields[i].changes)
            book.lines.push_back("    └ " + change);
    }
    if (rows.empty()) book.lines.push_back("本页没有结果栏，两版的结果见下面的计算书。");
    for (const std::string& change : c.pageChanges) book.lines.push_back("两版差别：" + change);
    for (const auto& [title, run] :
         {std::pair{"2002版", &c.run2002}, {"现行规范", &c.runCurrent}}) {
        for (const Message& m : run->messages)
            book.lines.push_back(std::string(title) + "提示：" + m.text);
        for (const std::string& s : run->skipped)
            book.lines.push_back(std::string(title) + "无此输入：" + s);
    }
    for (const auto& [title, run] :
         {std::pair{"2002版计算书", &c.run2002}, {"现行规范计算书", &c.runCurrent}}) {
        if (run->report.empty()) continue;
        book.lines.emplace_back();
        book.lines.push_back(std::string("【") + title + "】");
        book.lines.insert(book.lines.end(), run->report.begin(), run->report.end());
    }
    return book;
}

} // namespace daimo::project
