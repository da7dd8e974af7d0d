#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <date/date.h>

namespace date {
class time_zone;
}

namespace cv {

// A moment, in universal time.
using Instant = date::sys_time<std::chrono::microseconds>;
// A wall-clock reading in some zone: what the player's device shows.
using LocalTime = date::local_time<std::chrono::microseconds>;

// A zone by its name in the system's time-zone database ("Europe/Berlin", "UTC"), or a fixed offset
// ("+07:00", "-03:30", "UTC+7").
class Zone {
public:
    // Throws std::invalid_argument naming the zone when it is neither.
    explicit Zone(std::string_view name);
    static Zone Utc() { return Zone("UTC"); }

    std::chrono::seconds OffsetAt(Instant moment) const;
    Instant ToInstant(LocalTime local) const;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    const date::time_zone* zone_ = nullptr;  // null for a fixed offset
    std::chrono::seconds fixed_{0};
};

// Where models get the time of day. The game reads it each time it needs it: a count of its own would
// fall behind while the app is suspended.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant Now() const = 0;
    virtual const Zone& LocalZone() const = 0;

    // The local date and time now, and the zone's offset from universal time now.
    LocalTime LocalNow() const {
        Instant now = Now();
        return LocalTime{now.time_since_epoch() + LocalZone().OffsetAt(now)};
    }
    std::chrono::seconds Offset() const { return LocalZone().OffsetAt(Now()); }
};

// The device's clock and zone. The zone is read once at start (the system's zone, or UTC when the
// system names none).
class SystemClock final : public Clock {
public:
    SystemClock();
    explicit SystemClock(Zone zone) : zone_(std::move(zone)) {}
    Instant Now() const override;
    const Zone& LocalZone() const override { return zone_; }

private:
    Zone zone_;
};

// A clock that moves only when told: the driver advances it with every frame, and can jump it forwards
// or back, so a run is the same every time.
class SimulatedClock final : public Clock {
public:
    SimulatedClock(LocalTime start, Zone zone) : zone_(std::move(zone)), now_(zone_.ToInstant(start)) {}
    Instant Now() const override { return now_; }
    const Zone& LocalZone() const override { return zone_; }

    void Advance(std::chrono::microseconds by) { now_ += by; }
    void AdvanceSeconds(double seconds) {
        Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    }
    void Set(Instant moment) { now_ = moment; }

private:
    Zone zone_;
    Instant now_;
};

// "2026-03-02T10:00:00", with optional fractions of a second; nullopt when it is not that.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

}  // namespace cv
