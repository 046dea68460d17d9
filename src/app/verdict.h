#pragma once
// The verdict display of the pages: a field or a label that says whether a check is met, in the
// texts and colours of the page.
#include "app/page.h"

#include <optional>
#include <string>

namespace daimo {

class VerdictLook {
public:
    explicit VerdictLook(std::string pass = "满足要求", std::string fail = "不满足要求")
        : pass_(std::move(pass)), fail_(std::move(fail)) {}
    // Text colours of a pass and of a fail; unset, the control keeps its own.
    VerdictLook& fore(Rgb pass, Rgb fail) {
        passFore_ = pass, failFore_ = fail;
        return *this;
    }
    VerdictLook& back(Rgb pass, Rgb fail) {
        passBack_ = pass, failBack_ = fail;
        return *this;
    }
    // The verdict also makes the control visible.
    VerdictLook& shows() {
        shows_ = true;
        return *this;
    }

    void show(Control& c, bool ok) const {
        c.setText(ok ? pass_ : fail_);
        if (const auto& f = ok ? passFore_ : failFore_) c.setForeColor(*f);
        if (const auto& b = ok ? passBack_ : failBack_) c.setBackColor(*b);
        if (shows_) c.setVisible(true);
    }

private:
    std::string pass_, fail_;
    std::optional<Rgb> passFore_, failFore_, passBack_, failBack_;
    bool shows_ = false;
};

inline void showVerdict(Control& c, bool ok, const VerdictLook& look) {
    look.show(c, ok);
}

} // namespace daimo
