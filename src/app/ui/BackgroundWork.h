#pragma once

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tavrix::app {

// Runs `work` on a thread of its own and gives its result once it is done. Meanwhile the window's
// events go on: it repaints, its timers run and its boxes answer. Keeping the user from changing
// the work's input meanwhile is the caller's part.
template <typename Work> std::invoke_result_t<Work&> runOffWindowThread(Work work) {
    using Result = std::invoke_result_t<Work&>;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        if constexpr (std::is_void_v<Result>) {
            work();
            result = true;
        } else {
            result.emplace(work());
        }
    }));
    QEventLoop loop;
    // Queued to this thread: a thread that ends before the loop runs still ends it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    if constexpr (!std::is_void_v<Result>)
        return std::move(*result);
}

} // namespace tavrix::app
