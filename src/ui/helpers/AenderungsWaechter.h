#pragma once
// The guard a window holds while it changes its own fields (its "TextAenderung"): checks, enabling
// routines and refreshes hold it for as long as they run, and the menu and change handlers that must not
// act on what the program itself does ask it first. It counts how deep the window is in its own changes,
// so a check called from inside another leaves it held for the outer one, and every way out of a routine,
// exceptions included, gives back exactly the hold it took.

class AenderungsWaechter {
public:
    class Halt {
    public:
        explicit Halt(AenderungsWaechter& w) : w_(&w) { ++w_->tiefe_; }
        ~Halt() {
            if (w_)
                --w_->tiefe_;
        }
        Halt(Halt&& o) noexcept : w_(o.w_) { o.w_ = nullptr; }
        Halt(const Halt&) = delete;
        Halt& operator=(const Halt&) = delete;
        Halt& operator=(Halt&&) = delete;

    private:
        AenderungsWaechter* w_;
    };

    [[nodiscard]] Halt Setze() { return Halt(*this); }
    bool Gesetzt() const { return tiefe_ > 0; }
    int Tiefe() const { return tiefe_; }

private:
    int tiefe_ = 0;
};
