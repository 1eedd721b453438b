// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/commandline.h"

#include "app/lanaguagemanager.h"
#include "app/startup.h"
#include "core/planfile.h"
#include "core/plansummary.h"
#include "core/reportcontent.h"
#include "kestrelversion.h"
#include "report/reportwriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <memory>

namespace apt
{

namespace
{

struct Language {
    const char* name;
    int number; // as Setup.xml numbers it
};
const Language kLanguages[] = {{"en", 0}, {"zh", 1}, {"ru", 8}};

void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int refuse(const QString& message)
{
    print(stderr, message + QLatin1Char('\n'));
    return CommandLine::Refused;
}

int usageError(const QString& message)
{
    return refuse(QStringLiteral("kestrel: %1 (see kestrel --help)").arg(message));
}

// The options of every run; the texts stay English like the summary.
struct Options {
    QCommandLineOption summary{QStringLiteral("summary"),
                               QStringLiteral("Prints what the window shows for the plan."),
                               QStringLiteral("plan")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("With --summary: prints one JSON object.")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Writes the plan's PDF report (needs -o)."),
                              QStringLiteral("plan")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The PDF file --report writes."),
                              QStringLiteral("file")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("The report's language: en (default), zh or ru."),
                                QStringLiteral("language"), QStringLiteral("en")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version.")};
};

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printSummary(const QString& path, bool asJson)
{
    Plan plan;
    QString error;
    if (!PlanFile::read(path, plan, error))
        return refuse(error);
    const PlanSummary summary = PlanSummary::of(plan);
    print(stdout, asJson ? QString::fromUtf8(
                               QJsonDocument(summary.toJson()).toJson(QJsonDocument::Compact)) +
                               QLatin1Char('\n')
                         : summary.toText());
    return CommandLine::Success;
}

// The report runs a whole GUI application, whose platform set-up talks about the session it
// finds (a runtime folder, fonts); a run that must answer in one line keeps that to itself.
void keepPlatformChatterQuiet(QtMsgType type, const QMessageLogContext& context,
                              const QString& message)
{
    if (type == QtFatalMsg || QByteArray(context.category).startsWith("kestrel."))
        print(stderr, message + QLatin1Char('\n'));
}

int writeReport(int& argc, char** argv, const QString& path, const QString& output, int language)
{
    Plan plan;
    QString error;
    if (!PlanFile::read(path, plan, error))
        return refuse(error);
    // The report lays its text out with fonts, which takes a GUI application; the offscreen
    // platform gives one without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepPlatformChatterQuiet);
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(defaultApplicationFont());
    const LanaguageManager translations(language);
    const PlanSummary summary = PlanSummary::of(plan);
    if (!ReportWriter::writePdf(ReportContent::sections(plan.groups, summary.result,
                                                        StorageDesign::ofDesignedPlan(plan)),
                                output)) {
        print(stderr, QStringLiteral("%1: could not be written\n").arg(output));
        return CommandLine::OutputFailed;
    }
    return CommandLine::Success;
}

} // namespace

bool CommandLine::wanted(int argc, char** argv)
{
    // Qt's own options (-platform, -style, ...) have one dash and still start the window.
    for (const QString& argument : argumentList(argc, argv).mid(1)) {
        if (argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h") ||
            argument == QLatin1String("-v") || argument == QLatin1String("-o") ||
            argument == QLatin1String("-?"))
            return true;
    }
    return false;
}

int CommandLine::run(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("kestrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTREL_VERSION));
    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kestrel plans video-surveillance storage. Without options it opens its window, with a "
        "plan file as argument that plan."));
    parser.addOptions({options.summary, options.json, options.report, options.output,
                       options.language, options.help, options.version});
    if (!parser.parse(argumentList(argc, argv)))
        return usageError(parser.errorText());
    if (parser.isSet(options.help)) {
        const QCoreApplication app(argc, argv); // names the program in the usage line
        print(stdout, parser.helpText());
        return Success;
    }
    if (parser.isSet(options.version)) {
        print(stdout, QStringLiteral("kestrel %1\n").arg(QCoreApplication::applicationVersion()));
        return Success;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    const bool summary = parser.isSet(options.summary);
    const bool report = parser.isSet(options.report);
    if (summary == report)
        return usageError(QStringLiteral("give either --summary or --report"));
    if (summary) {
        if (parser.isSet(options.output) || parser.isSet(options.language))
            return usageError(QStringLiteral("-o and --language belong to --report"));
        return printSummary(parser.value(options.summary), parser.isSet(options.json));
    }
    if (parser.isSet(options.json))
        return usageError(QStringLiteral("--json belongs to --summary"));
    if (!parser.isSet(options.output))
        return usageError(QStringLiteral("--report needs -o FILE.pdf"));
    const QString languageName = parser.value(options.language);
    for (const Language& language : kLanguages) {
        if (languageName == QLatin1String(language.name))
            return writeReport(argc, argv, parser.value(options.report),
                               parser.value(options.output), language.number);
    }
    return usageError(QStringLiteral("unknown language '%1': en, zh or ru").arg(languageName));
}

} // namespace apt
