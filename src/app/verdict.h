#pragma once
// The verdict display of the pages: a field or a label that says whether a check is met, in the
// texts and colours of the page.
#include "app/page.h"

#include <optional>
#include <string>

namespace daimo {

struct VerdictLook {
    std::string pass = "满足要求";
    std::string fail = "不满足要求";
    std::optional<Rgb> passFore, failFore; // unset: the control keeps its colour
    std::optional<Rgb> passBack, failBack;
    bool shows = false; // the verdict also makes the control visible
};

inline void showVerdict(Control& c, bool ok, const VerdictLook& look) {
    c.setText(ok ? look.pass : look.fail);
    if (const auto& fore = ok ? look.passFore : look.failFore) c.setForeColor(*fore);
    if (const auto& back = ok ? look.passBack : look.failBack) c.setBackColor(*back);
    if (look.shows) c.setVisible(true);
}

} // namespace daimo
