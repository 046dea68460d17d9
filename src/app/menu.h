#pragma once
// The menu bar of the main window and the registration table of the nineteen pages: each page's
// name, caption and number are written once, in the table; a page file adds its factory.
#include "app/page.h"

#include <memory>
#include <string_view>
#include <vector>

namespace daimo {

struct PageInfo {
    const char* form;    // "Form1" ...
    const char* caption; // the page's window caption
    int number;          // form number, the order in which pages are hidden
};

struct MenuEntry {
    const char* name;    // "f11"
    const char* caption; // "单层地下室侧墙计算"
    const char* form;    // "Form1"
};

// A menu-bar entry: a drop-down header with entries, or (form set) a command on the bar. key is
// its access key (Alt+key), unique on the bar; the entries of a drop-down take 1, 2, 3 ...
struct MenuBarEntry {
    const char* name;
    const char* caption;
    const char* form;
    std::vector<MenuEntry> entries;
    char key;
};

const std::vector<MenuBarEntry>& menuBar();
const std::vector<PageInfo>& pageTable(); // ascending form number
const PageInfo* pageInfo(std::string_view form);

using PageFactory = std::unique_ptr<Page> (*)();
// Adds a page's factory; a name outside the table is a page of the tests' own.
bool registerPage(const char* form, PageFactory factory);
// A fresh page with its defaults; nullptr for a name that is no page.
std::unique_ptr<Page> createPage(std::string_view form);

} // namespace daimo

#define DAIMO_REGISTER_PAGE(Class)                                                                 \
    namespace {                                                                                    \
    const bool registered##Class = ::daimo::registerPage(                                          \
        #Class, []() -> std::unique_ptr<::daimo::Page> { return std::make_unique<Class>(); });     \
    }
