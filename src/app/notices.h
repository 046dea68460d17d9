#pragma once
// The messages a calculation shows, kept apart from the page model so that calculations on plain
// data need not include it.
#include <string>
#include <utility>
#include <vector>

namespace daimo {

enum class Icon { None, Critical };

struct Message {
    std::string text;
    std::string title;
    Icon icon = Icon::Critical;
};

// The messages a calculation shows while it runs, for its page to show in the same order.
struct Notices {
    std::vector<Message> messages;
    void say(std::string text, std::string title, Icon icon = Icon::Critical) {
        messages.push_back(Message{std::move(text), std::move(title), icon});
    }
};

} // namespace daimo
