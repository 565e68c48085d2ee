#pragma once
// What keeps one page (or one printed sheet) of drawn problems worth doing:
// no problem twice, and few trivial ones (a factor 0 or 1, "1 . 1",
// "980 . 1"): at most one in ten of the page's count. A generator asks
// admit() for each drawn candidate and draws again when it is refused:
//
//     PageVariety variety(count);
//     while (!variety.admit(key(p), isTrivial(p)))
//         p = draw();
//
// A data file that cannot give enough different problems (a teacher's file
// of three lines) must not stop the page: after MaxRefusals refusals in a
// row the candidate is admitted all the same.
#include <QSet>
#include <QString>

namespace numlab {

class PageVariety {
public:
    static constexpr int MaxRefusals = 200;

    // A page (or sheet) of count problems.
    explicit PageVariety(int count);

    // Whether the candidate named key (two problems are the same when their
    // keys are equal: their texts as shown, with the form) may join the
    // page: not when the page holds it already, nor when it is trivial and
    // the page has its trivial share. Admitting records it.
    bool admit(const QString& key, bool trivial);

    // How many trivial problems a page of count problems may hold: count
    // div 10, at least 1 (a page of 5 may show one "7 . 1").
    static int trivialAllowance(int count);

private:
    int m_trivialLeft;
    int m_refusals = 0;
    QSet<QString> m_keys;
};

} // namespace numlab
