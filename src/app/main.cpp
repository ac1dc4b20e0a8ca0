#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marlowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    return 0;
}
