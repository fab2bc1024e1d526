// Renders the program's SVG icon as the PNG sizes a desktop's icon theme wants, at build time:
//   lumikat-render-icon ICON.svg SIZE OUT.png
// Qt's SVG image plugin draws it; nothing beyond QtGui is needed.
#include <cstdio>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool sizeOk = false;
    const int size = args.value(2).toInt(&sizeOk);
    if (args.size() != 4 || !sizeOk || size <= 0) {
        std::fputs("usage: lumikat-render-icon ICON.svg SIZE OUT.png\n", stderr);
        return 1;
    }
    QImageReader reader(args.at(1), "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)), qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.save(args.at(3), "png")) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
