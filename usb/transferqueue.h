#pragma once

#include <QString>

#include <atomic>
#include <memory>

// Keeps transfers to one cutter from mixing their bytes: each transfer takes a turn for its
// cutter and runs once every earlier turn for that cutter has ended. Turns for different
// cutters do not wait for each other. Thread-safe; one queue per process.
class TransferQueue
{
public:
    class Turn
    {
    public:
        ~Turn(); // gives the turn up, whether it ran or not
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;

        const QString &cutterId() const { return m_cutterId; }
        // Blocks until every earlier turn for the same cutter has been given up, or until
        // `cancel` (when given) turns true; false in that case.
        bool wait(const std::atomic<bool> *cancel = nullptr) const;

    private:
        friend class TransferQueue;
        Turn(const QString &cutterId, quint64 ticket);

        QString m_cutterId;
        quint64 m_ticket;
    };

    // A turn behind every turn already taken for this cutter.
    static std::unique_ptr<Turn> takeTurn(const QString &cutterId);
};
