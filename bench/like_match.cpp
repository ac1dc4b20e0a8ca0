// LIKE on long values with the patterns that make a backtracking match slow
// (a star before a long run that almost fits, many stars, many lists): prints
// the time per character of the value, which must stay flat as values grow.
#include "db/likepattern.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>

namespace {

struct Case {
    const char *name;
    QString pattern;
    QString (*value)(qsizetype length);
};

QString runOfA(qsizetype length)
{
    return QString(length, u'a');
}

double nanosecondsPerCharacter(const db::LikePattern &pattern, const QString &value)
{
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    do {
        (void)pattern.matches(value);
        ++rounds;
    } while (clock.elapsed() < 200);
    return double(clock.nsecsElapsed()) / rounds / double(value.size());
}

} // namespace

int main()
{
    const Case cases[] = {
        {"*a{60}b", u'*' + QString(60, u'a') + u'b', runOfA},
        {"*a{500}b", u'*' + QString(500, u'a') + u'b', runOfA},
        {"(*a){30}*b", QStringLiteral("*a").repeated(30) + QStringLiteral("*b"), runOfA},
        {"*[a-c]{40}#", u'*' + QStringLiteral("[a-c]").repeated(40) + u'#', runOfA},
    };
    std::printf("%-14s %12s %12s %12s   (ns per character)\n", "pattern", "1,000", "10,000",
                "100,000");
    for (const Case &c : cases) {
        const auto pattern = db::LikePattern::compile(c.pattern);
        std::printf("%-14s", c.name);
        for (const qsizetype length : {1000, 10000, 100000})
            std::printf(" %12.1f", nanosecondsPerCharacter(*pattern, c.value(length)));
        std::printf("\n");
    }
    return 0;
}
