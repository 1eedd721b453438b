// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cuisingleton.h"

#include <QDeadlineTimer>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using TesselGUIToolkit::CUiSingleton;

namespace
{
constexpr int kThreads = 8;
std::atomic<int> g_arrived{0};

// Holds its construction open until every racing thread has reached GetInstance, so the others
// are sure to meet an instance that is still being built.
class Raced : public CUiSingleton<Raced>
{
    friend class CUiSingleton<Raced>;

public:
    static inline std::atomic<int> constructed{0};
    int value = 0;

private:
    Raced()
    {
        ++constructed;
        const QDeadlineTimer deadline(5000);
        while (g_arrived.load() < kThreads && !deadline.hasExpired())
            std::this_thread::yield();
        value = 42;
    }
    ~Raced() override = default;
};

class Inner : public CUiSingleton<Inner>
{
    friend class CUiSingleton<Inner>;
    Inner() = default;
};

// Like the language manager, which reads the configuration singleton while it is built.
class Outer : public CUiSingleton<Outer>
{
    friend class CUiSingleton<Outer>;
    Outer() : inner(Inner::GetInstance()) {}

public:
    Inner* inner;
};
} // namespace

class TestCUiSingleton : public QObject
{
    Q_OBJECT

private slots:
    void racedCreationYieldsOneObject()
    {
        std::vector<Raced*> seen(kThreads, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&seen, i] {
                ++g_arrived;
                seen[i] = Raced::GetInstance();
            });
        }
        for (std::thread& thread : threads)
            thread.join();

        QCOMPARE(Raced::constructed.load(), 1);
        for (Raced* instance : seen) {
            QCOMPARE(instance, seen.front());
            QCOMPARE(instance->value, 42); // fully built before anyone saw it
        }
        QCOMPARE(Raced::GetInstance(), seen.front());
        QCOMPARE(Raced::constructed.load(), 1);
    }

    void constructorMayUseAnotherSingleton()
    {
        Outer* outer = Outer::GetInstance();
        QVERIFY(outer->inner);
        QCOMPARE(outer->inner, Inner::GetInstance());
        QCOMPARE(Outer::GetInstance(), outer);
    }
};

QTEST_GUILESS_MAIN(TestCUiSingleton)
#include "tst_cuisingleton.moc"
