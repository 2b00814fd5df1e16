#pragma once
// Components: objects with a name, a tag and an owner that frees them.
#include <functional>
#include <string>
#include <vector>

// A point in pixels; laid out as the system's POINT, so arrays of it go to GDI as they are.
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle in pixels, right and bottom exclusive; laid out as the system's RECT.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int X, int Y) {
    return TPoint{X, Y};
}
inline TRect Rect(int Left, int Top, int Right, int Bottom) {
    return TRect{Left, Top, Right, Bottom};
}
inline TRect Bounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, Left + Width, Top + Height};
}

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TComponent;
using TNotifyEvent = std::function<void(TComponent* Sender)>;

// A key with the modifiers held; key 0 is no shortcut.
enum TShiftState : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4 };
struct TShortCut {
    unsigned Key = 0;
    unsigned Shift = 0;
    friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// A component belongs to its owner, which frees it, and the components it owns
// before it, in reverse order of creation. A component freed by someone else
// first leaves its owner's list, so nothing is freed twice.
class TComponent {
public:
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string Name;
    int Tag = 0;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Index out of 0..ComponentCount()-1 throws std::out_of_range.
    TComponent* Components(int Index) const;
    // The first owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(const std::string& AName) const;

    // Frees every owned component, newest first.
    void DestroyComponents();

    // True once the destructor of the object has begun.
    bool Destroying() const { return FDestroying; }

protected:
    // Told when a component leaves this owner, on its way to being freed.
    virtual void ComponentRemoved(TComponent*) {}
    // Runs the event's handler, if it has one, with this component as the sender.
    void Fire(const TNotifyEvent& Event) {
        if (Event)
            Event(this);
    }
    // Derived destructors call this first, so that what they tear down knows.
    void BeginDestroy() { FDestroying = true; }

private:
    void RemoveComponent(TComponent* AComponent);
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    bool FDestroying = false;
};
