/*
 * Keeps the ownership tree: a constructor enters the component in its owner's list, and the
 * destructor takes it out again after freeing what the component itself owns.
 */
#include "ui/base/Classes.h"

#include <stdexcept>
#include <string.h>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (AOwner)
        AOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    FDestroying = true;
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw std::out_of_range("Component index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[Index];
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (_stricmp(c->Name.c_str(), AName.c_str()) == 0)
            return c;
    return nullptr;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    std::erase(FComponents, AComponent);
    // With no owner left, the delete that follows in DestroyComponents does not lead to a second
    // removal.
    AComponent->FOwner = nullptr;
    // When the component's own destructor led here, only its TComponent part is left; from
    // DestroyComponents it is still whole.
    ComponentRemoved(AComponent);
}

void TComponent::DestroyComponents() {
    // Newest first; each leaves the list before it is freed, so whatever it
    // frees in turn cannot find it here again.
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        RemoveComponent(c);
        delete c;
    }
}
