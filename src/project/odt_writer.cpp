// The calculation book as ODF text, written directly: every style names its Western and its
// Asian face, size and weight and the Chinese language (Word, WPS and LibreOffice take the
// Asian ones for Chinese text), the page is A4 with the running header and the page numbers,
// and the report's lines hang under their start when they wrap.
#include "project/book_document.h"
#include "project/standard_signs.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cstdint>
#include <cstdio>

namespace daimo::gui {

namespace {

// A zip archive of stored (uncompressed) members, as ODF allows; the mimetype goes first.
class StoredZip {
public:
    void add(const std::string& name, const std::string& data) {
        Entry e{name, crc32(data), std::uint32_t(data.size()), std::uint32_t(out_.size())};
        header(0x04034b50, e, false);
        out_ += name;
        out_ += data;
        entries_.push_back(e);
    }
    std::string finish() {
        const std::uint32_t start = std::uint32_t(out_.size());
        for (const Entry& e : entries_) {
            header(0x02014b50, e, true);
            out_ += e.name;
        }
        const std::uint32_t size = std::uint32_t(out_.size()) - start;
        put32(0x06054b50);
        put16(0), put16(0), put16(std::uint16_t(entries_.size())),
            put16(std::uint16_t(entries_.size()));
        put32(size), put32(start), put16(0);
        return out_;
    }

private:
    struct Entry {
        std::string name;
        std::uint32_t crc, size, offset;
    };
    static std::uint32_t crc32(const std::string& data) {
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> t{};
            for (std::uint32_t i = 0; i < 256; ++i) {
                std::uint32_t c = i;
                for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    }
    void put16(std::uint16_t v) {
        out_ += char(v & 0xFF);
        out_ += char(v >> 8);
    }
    void put32(std::uint32_t v) {
        put16(std::uint16_t(v & 0xFFFF));
        put16(std::uint16_t(v >> 16));
    }
    void header(std::uint32_t signature, const Entry& e, bool central) {
        put32(signature);
        if (central) put16(20); // made by
        put16(20);              // needed to extract
        put16(0x0800);          // names in UTF-8
        put16(0);               // stored
        put16(0), put16(0x21);  // time, date (1980-01-01)
        put32(e.crc), put32(e.size), put32(e.size);
        put16(std::uint16_t(e.name.size())), put16(0);
        if (central) {
            put16(0), put16(0), put16(0), put32(0), put32(e.offset);
        }
    }
    std::string out_;
    std::vector<Entry> entries_;
};

// Text as ODF keeps it: runs of blanks counted (a leading one too), tabs as tabs.
std::string odfText(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            std::size_t n = 0;
            while (i + n < text.size() && text[i + n] == ' ') ++n;
            if (n == 1 && i > 0) {
                out += ' ';
            } else {
                out += "<text:s text:c=\"" + std::to_string(n) + "\"/>";
            }
            i += n;
            continue;
        }
        if (text[i] == '\t') {
            out += "<text:tab/>";
            ++i;
            continue;
        }
        const std::size_t next = text.find_first_of(" \t", i);
        out += project::markupEscaped(
            text.substr(i, next == std::string::npos ? std::string::npos : next - i));
        i = next == std::string::npos ? text.size() : next;
    }
    return out;
}

// A line with its signs as raised or lowered spans.
std::string odfRuns(const std::string& line) {
    std::string out;
    for (const project::Run& run : project::richRuns(line)) {
        if (run.script == project::Script::Normal)
            out += odfText(run.text);
        else
            out += std::string("<text:span text:style-name=\"") +
                   (run.script == project::Script::Super ? "Sup" : "Sub") + "\">" +
                   odfText(run.text) + "</text:span>";
    }
    return out;
}

// Western and Asian face, size and weight, and the language, on one style.
std::string textProperties(const char* face, double points, bool bold) {
    char size[32];
    std::snprintf(size, sizeof size, "%gpt", points);
    const char* weight = bold ? "bold" : "normal";
    return std::string("<style:text-properties style:font-name=\"") + face +
           "\" style:font-name-asian=\"" + face + "\" style:font-name-complex=\"" + face +
           "\" fo:font-size=\"" + size + "\" style:font-size-asian=\"" + size +
           "\" style:font-size-complex=\"" + size + "\" fo:font-weight=\"" + weight +
           "\" style:font-weight-asian=\"" + weight + "\" style:font-weight-complex=\"" + weight +
           "\" fo:language=\"zh\" fo:country=\"CN\" style:language-asian=\"zh\" "
           "style:country-asian=\"CN\"/>";
}

const char* const namespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
    " office:version=\"1.3\"";

// 新宋体 keeps the report's columns (Chinese twice the width of a digit) where it is installed,
// as on the engineers' desktops; 黑体 for the title.
const char* const fontFaces = "<office:font-face-decls>"
                              "<style:font-face style:name=\"Mono\" svg:font-family=\"NSimSun\" "
                              "style:font-family-generic=\"modern\" style:font-pitch=\"fixed\"/>"
                              "<style:font-face style:name=\"Heading\" svg:font-family=\"SimHei\" "
                              "style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/>"
                              "</office:font-face-decls>";

std::string stylesXml(const project::Book& book) {
    const std::string running = odfText("工程名称：" + project::plainSigns(book.header.project) +
                                        "    构件：" + project::plainSigns(book.header.member));
    std::string s =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles") +
        namespaces + ">" + fontFaces + "<office:styles>";
    s += "<style:default-style style:family=\"paragraph\">" + textProperties("Mono", 10, false) +
         "</style:default-style>";
    s += "<style:style style:name=\"Standard\" style:family=\"paragraph\">" +
         textProperties("Mono", 10, false) + "</style:style>";
    s +=
        "<style:style style:name=\"Title\" style:family=\"paragraph\" "
        "style:parent-style-name=\"Standard\"><style:paragraph-properties fo:text-align=\"center\" "
        "fo:margin-bottom=\"0.3cm\"/>" +
        textProperties("Heading", 16, true) + "</style:style>";
    s += "<style:style style:name=\"Cell\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Standard\">" +
         textProperties("Mono", 10, false) + "</style:style>";
    s += "<style:style style:name=\"CellLabel\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Standard\">" +
         textProperties("Mono", 10, true) + "</style:style>";
    // The report: 9 pt, a wrapped line goes on 1.2 cm in; breaks anywhere in a long formula.
    s += "<style:style style:name=\"Report\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Standard\"><style:paragraph-properties "
         "fo:margin-left=\"1.2cm\" fo:text-indent=\"-1.2cm\" fo:margin-top=\"0cm\" "
         "fo:margin-bottom=\"0cm\" fo:line-height=\"115%\" style:line-break=\"normal\"/>" +
         textProperties("Mono", 9, false) + "</style:style>";
    s += "<style:style style:name=\"Running\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Standard\"><style:paragraph-properties "
         "fo:border-bottom=\"0.5pt solid #000000\" fo:padding-bottom=\"0.05cm\">"
         "<style:tab-stops><style:tab-stop style:position=\"17cm\" style:type=\"right\"/>"
         "</style:tab-stops></style:paragraph-properties>" +
         textProperties("Mono", 8, false) + "</style:style>";
    s += "<style:style style:name=\"Folio\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Standard\"><style:paragraph-properties "
         "fo:text-align=\"center\"/>" +
         textProperties("Mono", 8, false) + "</style:style>";
    s += "<style:style style:name=\"Sup\" style:family=\"text\"><style:text-properties "
         "style:text-position=\"super 58%\"/></style:style>";
    s += "<style:style style:name=\"Sub\" style:family=\"text\"><style:text-properties "
         "style:text-position=\"sub 58%\"/></style:style>";
    s += "</office:styles><office:automatic-styles>"
         "<style:page-layout style:name=\"A4\"><style:page-layout-properties "
         "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" style:print-orientation=\"portrait\" "
         "fo:margin-left=\"2cm\" fo:margin-right=\"2cm\" fo:margin-top=\"1.2cm\" "
         "fo:margin-bottom=\"1.2cm\"/>"
         "<style:header-style><style:header-footer-properties fo:min-height=\"0.6cm\" "
         "fo:margin-bottom=\"0.5cm\"/></style:header-style>"
         "<style:footer-style><style:header-footer-properties fo:min-height=\"0.5cm\" "
         "fo:margin-top=\"0.5cm\"/></style:footer-style>"
         "</style:page-layout></office:automatic-styles><office:master-styles>"
         "<style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\">"
         "<style:header><text:p text:style-name=\"Running\">" +
         running + "<text:tab/>" + odfText(project::plainSigns(book.caption)) +
         "</text:p></style:header><style:footer><text:p text:style-name=\"Folio\">第 "
         "<text:page-number text:select-page=\"current\">1</text:page-number> 页 共 "
         "<text:page-count>1</text:page-count> 页</text:p></style:footer>"
         "</style:master-page></office:master-styles></office:document-styles>\n";
    return s;
}

// A drawing as a PNG at twice its size for print, with its size on the page in cm.
struct Picture {
    std::string name, png;
    double widthCm = 0, heightCm = 0;
};

std::optional<Picture> drawing(const std::string& resource, double widestCm) {
    QSvgRenderer renderer;
    const QString path = QStringLiteral(":/drawings/") + QString::fromStdString(resource);
    if (!QFile::exists(path) || !renderer.load(path)) return std::nullopt;
    const QSize natural = renderer.defaultSize();
    if (natural.isEmpty()) return std::nullopt;
    QImage image(natural * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Picture p;
    p.name = "Pictures/" + resource.substr(0, resource.rfind('.')) + ".png";
    p.png = buffer.data().toStdString();
    p.widthCm = natural.width() / 96.0 * 2.54;
    p.heightCm = natural.height() / 96.0 * 2.54;
    if (p.widthCm > widestCm) {
        p.heightCm *= widestCm / p.widthCm;
        p.widthCm = widestCm;
    }
    return p;
}

std::string cm(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fcm", v);
    return text;
}

std::string contentXml(const project::Book& book, const std::vector<Picture>& pictures) {
    std::string s =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") +
        namespaces + ">" + fontFaces +
        "<office:automatic-styles>"
        "<style:style style:name=\"Fields\" style:family=\"table\"><style:table-properties "
        "style:width=\"17cm\" table:align=\"left\"/></style:style>"
        "<style:style style:name=\"Fields.A\" style:family=\"table-column\">"
        "<style:table-column-properties style:column-width=\"3.2cm\"/></style:style>"
        "<style:style style:name=\"Fields.B\" style:family=\"table-column\">"
        "<style:table-column-properties style:column-width=\"13.8cm\"/></style:style>"
        "<style:style style:name=\"Fields.C\" style:family=\"table-cell\">"
        "<style:table-cell-properties fo:border=\"0.5pt solid #000000\" "
        "fo:padding=\"0.06cm\"/></style:style>"
        "<style:style style:name=\"Centred\" style:family=\"paragraph\" "
        "style:parent-style-name=\"Standard\"><style:paragraph-properties "
        "fo:text-align=\"center\" fo:margin-top=\"0.3cm\"/></style:style>"
        "<style:style style:name=\"First\" style:family=\"paragraph\" "
        "style:parent-style-name=\"Report\"><style:paragraph-properties "
        "fo:margin-top=\"0.3cm\"/></style:style>"
        "<style:style style:name=\"Image\" style:family=\"graphic\"><style:graphic-properties "
        "style:wrap=\"none\" style:vertical-pos=\"top\" style:horizontal-pos=\"center\"/>"
        "</style:style></office:automatic-styles><office:body><office:text>";
    s += "<text:p text:style-name=\"Title\">" + odfRuns(book.caption) + "</text:p>";
    s += "<table:table table:name=\"页眉\" table:style-name=\"Fields\">"
         "<table:table-column table:style-name=\"Fields.A\"/>"
         "<table:table-column table:style-name=\"Fields.B\"/>";
    for (const auto& [label, value] : project::headerFields(book))
        s += "<table:table-row><table:table-cell table:style-name=\"Fields.C\" "
             "office:value-type=\"string\"><text:p text:style-name=\"CellLabel\">" +
             odfText(label) +
             "</text:p></table:table-cell><table:table-cell table:style-name=\"Fields.C\" "
             "office:value-type=\"string\"><text:p text:style-name=\"Cell\">" +
             odfRuns(value) + "</text:p></table:table-cell></table:table-row>";
    s += "</table:table>";
    if (!pictures.empty()) {
        s += "<text:p text:style-name=\"Centred\">";
        int n = 0;
        for (const Picture& p : pictures)
            s += "<draw:frame draw:style-name=\"Image\" draw:name=\"图" + std::to_string(++n) +
                 "\" text:anchor-type=\"as-char\" svg:width=\"" + cm(p.widthCm) +
                 "\" svg:height=\"" + cm(p.heightCm) + "\"><draw:image xlink:href=\"" + p.name +
                 "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                 "</draw:frame><text:s text:c=\"2\"/>";
        s += "</text:p>";
    }
    for (std::size_t i = 0; i < book.lines.size(); ++i)
        s += std::string("<text:p text:style-name=\"") + (i == 0 ? "First" : "Report") + "\">" +
             odfRuns(book.lines[i]) + "</text:p>";
    s += "</office:text></office:body></office:document-content>\n";
    return s;
}

} // namespace

std::string odtDocument(const project::Book& book) {
    ensureBookResources();
    std::vector<Picture> pictures;
    const double share = 17.0 / std::max<std::size_t>(1, book.drawings.size()) - 0.6;
    for (const std::string& resource : book.drawings)
        if (auto p = drawing(resource, std::min(share, 11.0))) pictures.push_back(std::move(*p));

    StoredZip zip;
    zip.add("mimetype", "application/vnd.oasis.opendocument.text");
    std::string manifest =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
                    "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                    "manifest:version=\"1.3\">"
                    "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
                    "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                    "<manifest:file-entry manifest:full-path=\"content.xml\" "
                    "manifest:media-type=\"text/xml\"/>"
                    "<manifest:file-entry manifest:full-path=\"styles.xml\" "
                    "manifest:media-type=\"text/xml\"/>"
                    "<manifest:file-entry manifest:full-path=\"meta.xml\" "
                    "manifest:media-type=\"text/xml\"/>");
    for (const Picture& p : pictures)
        manifest += "<manifest:file-entry manifest:full-path=\"" + p.name +
                    "\" manifest:media-type=\"image/png\"/>";
    manifest += "</manifest:manifest>\n";
    zip.add("META-INF/manifest.xml", manifest);
    zip.add("meta.xml",
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta") +
                namespaces +
                " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
                " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><office:meta><meta:generator>" +
                project::markupEscaped(book.program) + "</meta:generator><dc:title>" +
                project::markupEscaped(project::plainSigns(book.caption)) +
                "</dc:title><dc:language>zh-CN</dc:language></office:meta>"
                "</office:document-meta>\n");
    zip.add("styles.xml", stylesXml(book));
    zip.add("content.xml", contentXml(book, pictures));
    for (const Picture& p : pictures) zip.add(p.name, p.png);

    return zip.finish();
}

std::optional<std::string> writeOdt(const project::Book& book, const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString().toStdString();
    const std::string bytes = odtDocument(book);
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush())
        return file.errorString().toStdString();
    return std::nullopt;
}

} // namespace daimo::gui
