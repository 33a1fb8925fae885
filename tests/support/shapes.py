"""Shapes as ezdxf and Shapely see them, and hatch boundaries of every kind."""
import functools

from ezdxf import path
from ezdxf.entities import BoundaryPaths, LineEdge, PolylinePath
from ezdxf.math import Vec3
from shapely.geometry import MultiLineString, Polygon

FINE = 0.001


def loop_points(loop):
    """Edge by edge: the paths that ezdxf makes of a hatch only come near its arcs."""
    if isinstance(loop, PolylinePath):
        loop = BoundaryPaths([loop])
        loop.polyline_to_edge_paths(just_with_bulge=False)
        loop = loop[0]
    for edge in loop.edges:
        if isinstance(edge, LineEdge):
            yield from (edge.start, edge.end)
        else:
            points = list(edge.construction_tool().flattening(FINE))
            yield from points if getattr(edge, "ccw", True) else reversed(points)


def outline(entity):
    """Runs of world points close along the entity."""
    kind = entity.dxftype()
    if kind == "HATCH":
        height = Vec3(0, 0, entity.dxf.elevation.z)
        return [[entity.ocs().to_wcs(height + point) for point in loop_points(loop)] for loop in entity.paths]
    if kind == "MLINE":
        return [[line.dxf.start, line.dxf.end] for line in entity.virtual_entities() if line.dxftype() == "LINE"]
    if kind == "SPLINE":
        return [list(entity.construction_tool().flattening(FINE))]
    if kind in ("ARC", "CIRCLE", "ELLIPSE"):
        return [list(entity.flattening(FINE))]
    if kind in ("LWPOLYLINE", "INSERT") or (kind == "POLYLINE" and entity.is_2d_polyline):
        return [run for segment in entity.virtual_entities() for run in outline(segment)]
    return [[Vec3(point) for point in path.make_path(entity).flattening(FINE)]]


def distance_apart(runs, others):
    """The furthest that one outline strays from the other, as seen from above."""
    first, second = (MultiLineString([[(p.x, p.y) for p in run] for run in lines]) for lines in (runs, others))
    return first.hausdorff_distance(second)


def even_odd_area(runs):
    polygons = [Polygon([(point.x, point.y) for point in run]).buffer(0) for run in runs]
    return functools.reduce(lambda a, b: a.symmetric_difference(b), polygons).area


# Each closes up to the gap.

def bulged(paths, gap=0):
    paths.add_polyline_path([(0, 0, 0), (400, 0, 0.6), (400, 300, -0.2), (0, 300, 0)], flags=1)
    paths.add_polyline_path([(50, 50), (150, 50), (100, 120)], flags=16)


def arcs(paths, gap=0):
    edges = paths.add_edge_path(flags=1)
    edges.add_line((gap, 0), (400, 0))
    edges.add_arc((400, 100), 100, 270, 90)
    edges.add_line((400, 200), (0, 200))
    edges.add_arc((0, 100), 100, 270, 90, ccw=False)
    paths.add_edge_path(flags=16).add_arc((300, 100), 40)


def elliptic(paths, gap=0):
    edges = paths.add_edge_path(flags=1)
    arc = edges.add_ellipse((0, 0), (200, 100), 0.5, 20, 250, ccw=False).construction_tool()
    edges.add_line(arc.start_point.vec2, (300, -200))
    edges.add_line((300 - gap, -200), (0, -200))
    edges.add_line((0, -200), arc.end_point.vec2)
    paths.add_edge_path(flags=16).add_ellipse((0, 0), (10, 30), 0.6)


def wavy(paths, gap=0):
    edges = paths.add_edge_path(flags=1)
    edges.add_line((0, 100), (0, 0))
    edges.add_line((gap, 0), (300, 0))
    edges.add_spline(control_points=[(300, 0), (350, 200), (150, 100), (100, 250), (0, 100)])


HATCH_LOOPS = {"bulged": bulged, "arcs": arcs, "elliptic": elliptic, "wavy": wavy}
