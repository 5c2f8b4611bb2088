/*
 * Describes the marker components to the type registry: name, namespace, module, base class and
 * fields. The overloads differ only in their TypeBuilder argument, which selects the right one for
 * a type. Nothing is drawn here.
 */
#include "util/render/markers.h"

namespace Zyn::Render {

// The text and the member pointer are separate: the compiler checks &MarkerCube::Size but not
// "Size", so renaming a member means changing both.
void Describe(TypeBuilder<MarkerCube>& type) {
  type.Name("MarkerCube", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Size", &MarkerCube::Size)
      .Field("Color", &MarkerCube::Color)
      .Field("IsWire", &MarkerCube::IsWire);
}

void Describe(TypeBuilder<MarkerCuboid>& type) {
  type.Name("MarkerCuboid", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Size", &MarkerCuboid::Size)
      .Field("Color", &MarkerCuboid::Color)
      .Field("IsWire", &MarkerCuboid::IsWire);
}

// Described by a Radius where the cube and the cuboid have a Size.
void Describe(TypeBuilder<MarkerSphere>& type) {
  type.Name("MarkerSphere", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Radius", &MarkerSphere::Radius)
      .Field("Color", &MarkerSphere::Color)
      .Field("IsWire", &MarkerSphere::IsWire);
}

// Has no IsWire, unlike the solid shapes above; Space and Direction are described here and for
// MarkerCoordinate.
void Describe(TypeBuilder<MarkerGrid>& type) {
  type.Name("MarkerGrid", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Space", &MarkerGrid::Space)
      .Field("Direction", &MarkerGrid::Direction)
      .Field("CellSize", &MarkerGrid::CellSize)
      .Field("Size", &MarkerGrid::Size)
      .Field("Color", &MarkerGrid::Color);
}

// No Color field is described for this marker, so code that goes through the description finds
// none.
void Describe(TypeBuilder<MarkerCoordinate>& type) {
  type.Name("MarkerCoordinate", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Space", &MarkerCoordinate::Space)
      .Field("Direction", &MarkerCoordinate::Direction)
      .Field("Length", &MarkerCoordinate::Length);
}

// One set of Color, IsWire, IsWireFill and WireFillAlpha serves the whole component; there is none
// per collider kind.
void Describe(TypeBuilder<AutoMarkers>& type) {
  type.Name("AutoMarkers", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Color", &AutoMarkers::Color)
      .Field("IsWire", &AutoMarkers::IsWire)
      .Field("IsWireFill", &AutoMarkers::IsWireFill)
      .Field("WireFillAlpha", &AutoMarkers::WireFillAlpha)
      .Field("BoxCollider", &AutoMarkers::BoxCollider)
      .Field("SphereCollider", &AutoMarkers::SphereCollider)
      .Field("MeshCollider", &AutoMarkers::MeshCollider)
      .Field("CapsuleCollider", &AutoMarkers::CapsuleCollider)
      .Field("Camera", &AutoMarkers::Camera);
}

// Each axis has a colour field of its own, apart from HandleColor.
void Describe(TypeBuilder<DirectionIndicator>& type) {
  type.Name("DirectionIndicator", "Zyn.Render")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("ShowAxis", &DirectionIndicator::ShowAxis)
      .Field("HandleSize", &DirectionIndicator::HandleSize)
      .Field("HandleColor", &DirectionIndicator::HandleColor)
      .Field("AxisXColor", &DirectionIndicator::AxisXColor)
      .Field("AxisYColor", &DirectionIndicator::AxisYColor)
      .Field("AxisZColor", &DirectionIndicator::AxisZColor);
}

}  // namespace Zyn::Render
