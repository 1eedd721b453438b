// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CUISINGLETON_H
#define CUISINGLETON_H

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace TesselGUIToolkit
{

// Process-wide single instance of T, created on first use and destroyed at process exit.
// T derives from CUiSingleton<T>; it may keep its constructor private and befriend this class.
template <typename T> class CUiSingleton
{
public:
    static T* GetInstance()
    {
        T* instance = s_instance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        // One mutex per T, so a singleton whose constructor asks for another cannot deadlock.
        std::lock_guard<std::mutex> lock(s_mutex);
        instance = s_instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            // Registered once T is built, so a singleton that used another one while it was being
            // built is destroyed before that one.
            std::atexit(&CUiSingleton::DestroyInstance);
            s_instance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    CUiSingleton(const CUiSingleton&) = delete;
    CUiSingleton& operator=(const CUiSingleton&) = delete;

protected:
    CUiSingleton() = default;
    virtual ~CUiSingleton() = default;

private:
    static void DestroyInstance()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
    }

    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::mutex s_mutex;
};

} // namespace TesselGUIToolkit

#endif
