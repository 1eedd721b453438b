// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/commandline.h"

#include "app/lanaguagemanager.h"
#include "app/startup.h"
#include "catalogue/configuremanager.h"
#include "catalogue/detailtablereader.h"
#include "catalogue/groupimport.h"
#include "catalogue/plancataloguecheck.h"
#include "core/fileerror.h"
#include "core/outputpath.h"
#include "core/planfile.h"
#include "core/plansummary.h"
#include "core/reportcontent.h"
#include "core/savewholefile.h"
#include "mainwindow/aboutdialog.h"
#include "kestrelversion.h"
#include "report/reportwriter.h"
#include "sheets/spreadsheetexport.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

namespace apt
{

namespace
{

struct Language {
    const char* name;
    int number; // as Setup.xml numbers it
};
const Language kLanguages[] = {{"en", 0}, {"zh", 1}, {"ru", 8}};

// False, with errno set, when the stream took fewer bytes than given.
bool print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) ==
               size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// A summary or help that did not reach its reader is no success (a full disk, a closed pipe).
int printResult(const QString& text)
{
    if (print(stdout, text))
        return CommandLine::Success;
    const QString reason = FileError::ofErrno(errno);
    print(stderr, QStringLiteral("kestrel: cannot write to standard output: %1\n").arg(reason));
    return CommandLine::OutputFailed;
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
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        QStringLiteral(
            "Writes the plan's groups as a spreadsheet, FILE.csv or FILE.xlsx (needs -o)."),
        QStringLiteral("plan")};
    QCommandLineOption import{
        QStringLiteral("import"),
        QStringLiteral("Reads groups from a CSV file into a new plan file (needs -o)."),
        QStringLiteral("csv")};
    QCommandLineOption into{QStringLiteral("into"),
                            QStringLiteral("With --import: adds the groups to this plan's."),
                            QStringLiteral("plan")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The file --report, --export or --import writes."),
                              QStringLiteral("file")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QStringLiteral("The language of the report and of the summary's text: en, zh or ru "
                       "(default: the language set in the window)."),
        QStringLiteral("language")};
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

// The number of the language named on the command line; none for a name that is not one.
std::optional<int> languageNumber(const QString& name)
{
    for (const Language& language : kLanguages) {
        if (name == QLatin1String(language.name))
            return language.number;
    }
    return std::nullopt;
}

// Without a language on the command line, the one the window speaks. Needs the application,
// which locates the settings.
int chosenLanguage(std::optional<int> requested)
{
    if (requested)
        return *requested;
    loadSettings();
    return int(ConfigureManager::GetInstance()->language());
}

int printSummary(int& argc, char** argv, const QString& path, bool asJson,
                 std::optional<int> language)
{
    // Translators, the catalogue and the detail tables need an application; the JSON is for
    // scripts and gets no translator.
    const QCoreApplication app(argc, argv);
    std::optional<LanaguageManager> translations;
    if (!asJson)
        translations.emplace(chosenLanguage(language));
    Plan plan;
    QString error;
    const DetailTables detailTables = DetailTableReader::read();
    if (!PlanCatalogueCheck::read(path, plan, error))
        return refuse(error);
    const PlanSummary summary = PlanSummary::of(plan, detailTables);
    return printResult(
        asJson ? QString::fromUtf8(QJsonDocument(summary.toJson()).toJson(QJsonDocument::Compact)) +
                     QLatin1Char('\n')
               : summary.toText());
}

// The report runs a whole GUI application, whose platform set-up talks about the session it
// finds (a runtime folder, fonts); a run that must answer in one line keeps that to itself.
void keepPlatformChatterQuiet(QtMsgType type, const QMessageLogContext& context,
                              const QString& message)
{
    if (type == QtFatalMsg || QByteArray(context.category).startsWith("kestrel."))
        print(stderr, message + QLatin1Char('\n'));
}

int writeReport(int& argc, char** argv, const QString& path, const QString& output,
                std::optional<int> language)
{
    // Refused before anything is made: the plan itself is no place for its report.
    if (OutputPath::isInput(output, path))
        return refuse(QStringLiteral("kestrel: %1 is the plan itself; give the report another file")
                          .arg(output));
    // The report lays its text out with fonts, which takes a GUI application; the offscreen
    // platform gives one without any display. It is made first, as the detail tables are found
    // beside the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepPlatformChatterQuiet);
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(defaultApplicationFont());
    const LanaguageManager translations(chosenLanguage(language));
    Plan plan;
    QString error;
    const DetailTables detailTables = DetailTableReader::read();
    if (!PlanCatalogueCheck::read(path, plan, error))
        return refuse(error);
    const PlanSummary summary = PlanSummary::of(plan);
    QString reason;
    if (!ReportWriter::writePdf(ReportContent::sections(plan.groups, summary.result,
                                                        StorageDesign::ofDesignedPlan(plan),
                                                        detailTables),
                                output,
                                ReportHeading{plan.name, QDate::currentDate(), plan.standard},
                                &reason)) {
        print(stderr,
              QStringLiteral("kestrel: cannot save the report to %1: %2\n").arg(output, reason));
        return CommandLine::OutputFailed;
    }
    return CommandLine::Success;
}

// Every file a run writes goes out here, whole or not at all.
// Every file the command line writes: never over what it reads, and all or nothing.
int writeOutput(const QString& input, const QString& path, const QByteArray& content)
{
    if (OutputPath::isInput(path, input))
        return refuse(
            QStringLiteral("kestrel: %1 is %2 itself; give another file").arg(path, input));
    QString reason;
    if (SaveWholeFile(path, content, &reason))
        return CommandLine::Success;
    print(stderr, QStringLiteral("kestrel: cannot save %1: %2\n").arg(path, reason));
    return CommandLine::OutputFailed;
}

int exportSpreadsheet(int& argc, char** argv, const QString& path, const QString& output)
{
    const QCoreApplication app(argc, argv);
    Plan plan;
    QString error;
    if (!PlanCatalogueCheck::read(path, plan, error))
        return refuse(error);
    const QByteArray content = SpreadsheetExport::content(
        PlanSummary::of(plan, DetailTableReader::read()), SpreadsheetExport::formatOf(output),
        error);
    if (!error.isEmpty()) {
        print(stderr, PlanFile::fileMessage(output, error) + QLatin1Char('\n'));
        return CommandLine::OutputFailed;
    }
    return writeOutput(path, output, content);
}

// Any bad row refuses the whole file: a plan with some of a schedule's cameras is a wrong plan.
int importGroups(int& argc, char** argv, const QString& csv, const QString& into,
                 const QString& output)
{
    const QCoreApplication app(argc, argv);
    Plan plan;
    QString error;
    if (!into.isEmpty() && !PlanCatalogueCheck::read(into, plan, error))
        return refuse(error);
    QList<GroupCsv::Row> rows;
    if (!GroupImport::read(csv, plan.standard, rows, error) ||
        !GroupImport::appendTo(plan, rows, csv, error))
        return refuse(error);
    return writeOutput(csv, output, PlanFile::toJson(plan));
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
    parser.addOptions({options.summary, options.json, options.report, options.exportTo,
                       options.import, options.into, options.output, options.language, options.help,
                       options.version});
    if (!parser.parse(argumentList(argc, argv)))
        return usageError(parser.errorText());
    if (parser.isSet(options.help)) {
        const QCoreApplication app(argc, argv); // names the program in the usage line
        return printResult(parser.helpText());
    }
    if (parser.isSet(options.version))
        return printResult(
            QStringLiteral("kestrel %1\n").arg(QCoreApplication::applicationVersion()));
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    const bool summary = parser.isSet(options.summary);
    const bool report = parser.isSet(options.report);
    const int runs = int(summary) + int(report) + int(parser.isSet(options.exportTo)) +
                     int(parser.isSet(options.import));
    if (runs != 1)
        return usageError(QStringLiteral("give one of --summary, --report, --export or --import"));
    if (parser.isSet(options.json) && !summary)
        return usageError(QStringLiteral("--json belongs to --summary"));
    if (parser.isSet(options.language) && !summary && !report)
        return usageError(QStringLiteral("--language belongs to --summary or --report"));
    if (parser.isSet(options.into) && !parser.isSet(options.import))
        return usageError(QStringLiteral("--into belongs to --import"));
    std::optional<int> language;
    if (parser.isSet(options.language) &&
        !(language = languageNumber(parser.value(options.language))))
        return usageError(QStringLiteral("unknown language '%1': en, zh or ru")
                              .arg(parser.value(options.language)));
    if (summary) {
        if (parser.isSet(options.output))
            return usageError(QStringLiteral("-o belongs to --report, --export or --import"));
        return printSummary(argc, argv, parser.value(options.summary), parser.isSet(options.json),
                            language);
    }
    if (!parser.isSet(options.output))
        return usageError(QStringLiteral("%1 needs -o FILE")
                              .arg(report                           ? QStringLiteral("--report")
                                   : parser.isSet(options.exportTo) ? QStringLiteral("--export")
                                                                    : QStringLiteral("--import")));
    const QString output = parser.value(options.output);
    if (parser.isSet(options.exportTo)) {
        if (SpreadsheetExport::formatOf(output) == SpreadsheetExport::Format::Unknown)
            return usageError(
                QStringLiteral("--export writes FILE.csv or FILE.xlsx, not '%1'").arg(output));
        return exportSpreadsheet(argc, argv, parser.value(options.exportTo), output);
    }
    if (parser.isSet(options.import))
        return importGroups(argc, argv, parser.value(options.import), parser.value(options.into),
                            output);
    return writeReport(argc, argv, parser.value(options.report), output, language);
}

} // namespace apt
