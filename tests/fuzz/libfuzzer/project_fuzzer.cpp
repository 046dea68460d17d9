// libFuzzer target: the project-file loader. The bytes are a file; whatever they hold, reading
// ends with a project or a refusal, never a crash or a hang. A project that is read goes into
// fresh pages; once restored, the pages show its inputs, and writing it and reading that back
// gives the same project. The names it holds are ordered strictly and weakly, as the maps need.
#include "project/project_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace daimo::project;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = parseProject(bytes);
    if (std::holds_alternative<std::string>(read)) {
        if (std::get<std::string>(read).empty()) std::abort(); // a refusal says why
        return 0;
    }
    const Project& project = std::get<Project>(read);
    // The maps need a strict weak ordering of whatever names a file holds.
    std::vector<std::string_view> names;
    for (const auto& [form, inputs] : project.pages) {
        names.push_back(form);
        for (const auto& [name, value] : inputs)
            if (names.size() < 24) names.push_back(name);
    }
    const NameOrder less;
    for (std::string_view a : names) {
        if (less(a, a)) std::abort();
        for (std::string_view b : names) {
            if (less(a, b) && less(b, a)) std::abort();
            for (std::string_view c : names) {
                if (less(a, b) && less(b, c) && !less(a, c)) {
                    std::fprintf(stderr, "NameOrder is not transitive\n");
                    std::abort();
                }
                const bool ab = !less(a, b) && !less(b, a), bc = !less(b, c) && !less(c, b);
                if (ab && bc && (less(a, c) || less(c, a))) std::abort();
            }
        }
    }
    const std::optional<std::string> text = serializeProject(project);
    if (!text) std::abort(); // what was read is valid UTF-8
    auto again = parseProject(*text);
    if (!std::holds_alternative<Project>(again) || std::get<Project>(again) != project) {
        std::fprintf(stderr, "the written project reads back otherwise\n");
        std::abort();
    }
    auto restored = restorePages(project);
    if (const auto* pages = std::get_if<RestoredPages>(&restored)) {
        for (const auto& [form, page] : *pages) {
            const PageInputs now = captureInputs(*page);
            for (const auto& [name, value] : project.pages.at(form))
                if (now.at(name) != value) {
                    std::fprintf(stderr, "%s %s restored otherwise\n", form.c_str(), name.c_str());
                    std::abort();
                }
        }
    }
    return 0;
}
