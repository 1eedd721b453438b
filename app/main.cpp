#include <QApplication>
#include <QLabel>

// Stands in for the main window until the start-up sequence is in place.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel placeholder(QObject::tr("Kestrel is being built."));
    placeholder.setAlignment(Qt::AlignCenter);
    placeholder.resize(480, 200);
    placeholder.show();
    return app.exec();
}
