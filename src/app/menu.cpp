#include "app/menu.h"

#include <map>
#include <string>

namespace daimo {

const std::vector<MenuBarEntry>& menuBar() {
    // The bar's own captions stay as they are; 文件 F, 规范版本 V and 帮助 H are the main
    // window's own menus.
    static const std::vector<MenuBarEntry> bar = {
        {"f1",
         "地下室",
         nullptr,
         {{"f11", "单层地下室侧墙计算", "Form1"},
          {"f12", "两层地下室侧墙计算", "Form2"},
          {"f13", "三层地下室侧墙计算", "Form3"},
          {"f14", "地下室抗浮计算", "Form14"}},
         'D'},
        {"z",
         "柱",
         nullptr,
         {{"f3", "柱配筋率", "Form5"}, {"f4", "柱单偏压", "Form7"}, {"f9", "异型柱形心", "Form10"}},
         'Z'},
        {"j", "基础", nullptr, {{"f7", "独立基础", "Form8"}}, 'J'},
        {"f2", "水箱", "Form4", {}, 'S'},
        {"f6", "风荷载", "Form6", {}, 'W'},
        {"lou", "楼板", nullptr, {{"f21", "局部荷载验算", "Form13"}}, 'B'},
        {"g",
         "工具",
         nullptr,
         {{"f8", "工具一", "Form9"}, {"f10", "工具二", "Form12"}, {"f19", "工具三", "Form19"}},
         'G'},
        {"r",
         "人防",
         nullptr,
         {{"f17", "侧墙", "Form17"}, {"f15", "隔墙", "Form15"}, {"f16", "顶板", "Form16"}},
         'R'},
        {"liang", "梁", nullptr, {{"f18", "单筋梁", "Form18"}, {"f20", "双筋梁", "Form20"}}, 'L'},
    };
    return bar;
}

const std::vector<PageInfo>& pageTable() {
    static const std::vector<PageInfo> pages = {
        {"Form1", "单层地下室侧墙计算", 1},
        {"Form2", "两层地下室侧墙计算", 2},
        {"Form3", "三层地下室侧墙计算", 3},
        {"Form4", "水箱计算", 4},
        {"Form5", "柱配筋率计算", 5},
        {"Form6", "风荷载计算", 6},
        {"Form7", "偏压构件计算", 7},
        {"Form8", "地基计算", 8},
        {"Form9", "其它", 9},
        {"Form10", "异型柱形心计算", 10},
        {"Form12", "工具二", 12},
        {"Form13", "Form13", 13},
        {"Form14", "地下室抗浮", 14},
        {"Form15", "人防隔墙", 15},
        {"Form16", "人防顶板", 16},
        {"Form17", "人防侧墙", 17},
        {"Form18", "梁配筋", 18},
        {"Form19", "截面转换配筋变化", 19},
        {"Form20", "双筋截面", 20},
    };
    return pages;
}

const PageInfo* pageInfo(std::string_view form) {
    for (const PageInfo& p : pageTable())
        if (form == p.form) return &p;
    return nullptr;
}

namespace {
std::map<std::string, PageFactory, std::less<>>& factories() {
    static std::map<std::string, PageFactory, std::less<>> f;
    return f;
}
} // namespace

bool registerPage(const char* form, PageFactory factory) {
    factories()[form] = factory;
    return true;
}

std::unique_ptr<Page> createPage(std::string_view form) {
    auto it = factories().find(form);
    return it != factories().end() ? it->second() : nullptr;
}

} // namespace daimo
