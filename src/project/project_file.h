#pragma once
// Project files (.daimo): the calculation book's header, the code edition and, for each page the
// user touched, the state of its input controls, as UTF-8 JSON with a format version:
//
//   {"format": "daimo-project", "version": 1,
//    "header": {"project": "…", "member": "…", "designer": "…", "checker": "…", "date": "…"},
//    "edition": "2002",
//    "pages": {"Form1": {"Text1": "18", "Option3": true, "Combo1": "C30"}},
//    "calculated": {"Form1": ["Command1"]}, "active": "Form1"}
//
// Results are not kept: they come from the user's click. Inputs go back into a page through the
// paths a user's input takes, so a file can give a page no state a user could not give it.
#include "app/edition.h"
#include "app/page.h"
#include "project/book.h"
#include "project/replace_file.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace daimo::project {

inline constexpr const char* formatName = "daimo-project";
inline constexpr int currentVersion = 1;
inline constexpr std::size_t maxFileBytes = std::size_t(16) << 20; // 16 MiB

// Page and control names as people count them: Form2 before Form10, Text9 before Text10.
struct NameOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A saved input: the text of a text box or list, the value of an option button or check box.
using InputValue = std::variant<std::string, bool>;

// A page's input controls by name.
using PageInputs = std::map<std::string, InputValue, NameOrder>;

// A control the user gives a value: a text box that is neither a result nor a report nor
// locked, an option button, a check box, a list.
bool isInput(const Control& control);

// Every input control of the page.
PageInputs captureInputs(const Page& page);

// Puts saved inputs into the page as a user would: options, check boxes and lists are clicked
// and chosen (their handlers run), texts are pasted and then left (the leave check runs); only
// controls the user can reach at that moment take an input. Then every saved control must show
// what was saved. The error names the page and the control; on an error the page is as before.
std::optional<std::string> restoreInputs(Page& page, const PageInputs& inputs);

struct Project {
    int formatVersion = currentVersion;
    BookHeader header;
    Edition edition = Edition::Code2002;
    std::map<std::string, PageInputs, NameOrder> pages; // form name → inputs
    // Where the work stood, not what it is: the calculations each page had run (their buttons,
    // calculated again on opening) and the page that was shown. Not compared: a calculation
    // or a page switch leaves nothing unsaved.
    std::map<std::string, std::vector<std::string>, NameOrder> calculated;
    std::string active;
    bool operator==(const Project& o) const {
        return formatVersion == o.formatVersion && header == o.header && edition == o.edition &&
               pages == o.pages;
    }
    bool operator!=(const Project& o) const { return !(*this == o); }
};

// The project in a file's bytes, or what is wrong with them (in Chinese, for the user): not a
// project file, a newer format version, truncated, oversized, unknown pages or fields, wrong
// types. Control names are checked against the pages by restoreInputs.
std::variant<Project, std::string> parseProject(std::string_view bytes);

// The file's text (UTF-8 JSON); nothing when a text in it is no valid UTF-8.
std::optional<std::string> serializeProject(const Project& project);

// readProject: parseProject on a regular file of at most maxFileBytes (loadProject judges the
// pages too).
std::variant<Project, std::string> readProject(const std::string& path);

// Writes the file whole or not at all (replaceFile: links followed, read-only files refused,
// mode and group kept). On failure the previous file is intact and the text says why; written,
// when given, receives the stamp of the new file.
std::optional<std::string> writeProject(const std::string& path, const Project& project,
                                        FileStamp* written = nullptr);

// Fresh pages with the project's edition and inputs, one for each page the project names; the
// first error (naming page and control) instead. make defaults to daimo::createPage.
using PageMaker = std::function<std::unique_ptr<Page>(std::string_view form)>;
using RestoredPages = std::map<std::string, std::unique_ptr<Page>, NameOrder>;
std::variant<RestoredPages, std::string> restorePages(const Project& project,
                                                      const PageMaker& make = {});

// A project file read and every page it names restored.
struct Loaded {
    Project project;
    RestoredPages pages;
};

// The reader of project files for the program and daimo-cli alike: readProject, then
// restorePages, so that a fault on any page refuses the whole file, whichever page is wanted.
std::variant<Loaded, std::string> loadProject(const std::string& path, const PageMaker& make = {});

// The project in another edition, as the program saves it once the edition is switched: the
// fields not on a page in that edition are left out.
void setProjectEdition(Project& project, Edition edition);

// The inputs of a fresh page of the form (nothing for a name that is no page).
using DefaultInputs = std::function<std::optional<PageInputs>(std::string_view form)>;
std::optional<PageInputs> freshInputs(std::string_view form);

// The project of these pages (form name → page): the pages whose inputs differ from a fresh
// page's. defaults defaults to freshInputs.
Project captureProject(const std::map<std::string, const Page*, NameOrder>& pages,
                       const BookHeader& header, Edition edition,
                       const DefaultInputs& defaults = {});

} // namespace daimo::project
