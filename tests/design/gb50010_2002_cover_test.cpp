#include "design/gb50010_2002/cover.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(Gb50010Cover, Table921ByMemberClassAndGrade) {
    using M = CoverMember;
    using E = Environment;
    struct Case {
        const char* clause;
        M member;
        E cls;
        double grade;
        std::optional<double> c;
        bool needsC25;
    } cases[] = {
        {"9.2.1 slab, class 一, <= C20", M::SlabWall, E::I, 20, 20, false},
        {"9.2.1 slab, class 一, C25-C45", M::SlabWall, E::I, 25, 15, false},
        {"9.2.1 slab, class 一, >= C50", M::SlabWall, E::I, 50, 15, false},
        {"9.2.1 slab, class 二a, <= C20: at least C25", M::SlabWall, E::IIa, 20, std::nullopt,
         true},
        {"9.2.1 slab, class 二b, C45", M::SlabWall, E::IIb, 45, 25, false},
        {"9.2.1 slab, class 二b, between C45 and C50 with the band above", M::SlabWall, E::IIb, 47,
         20, false},
        {"9.2.1 slab, class 三, C50", M::SlabWall, E::III, 50, 25, false},
        {"9.2.1 beam, class 一, C15", M::Beam, E::I, 15, 30, false},
        {"9.2.1 beam, class 二a, C30", M::Beam, E::IIa, 30, 30, false},
        {"9.2.1 beam, class 三, C30", M::Beam, E::III, 30, 40, false},
        {"9.2.1 beam, class 三, C60", M::Beam, E::III, 60, 35, false},
        {"9.2.1 column, class 一, C20", M::Column, E::I, 20, 30, false},
        {"9.2.1 column, class 二b, C30", M::Column, E::IIb, 30, 35, false},
        {"9.2.1 column, class 三, C15: at least C25", M::Column, E::III, 15, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const Cover found = minimumCover(c.member, c.cls, c.grade);
        EXPECT_EQ(found.c, c.c) << c.clause;
        EXPECT_EQ(found.needsC25, c.needsC25) << c.clause;
    }
}

TEST(Gb50010Cover, FoundationsByTheirBlinding) {
    EXPECT_EQ(foundationCover(true), 40.0);  // 9.2.1-4, on blinding
    EXPECT_EQ(foundationCover(false), 70.0); // 9.2.1-4, without
}

} // namespace
} // namespace daimo::gb50010_2002
